// The trace and catch guard, on small guarded probes compiled here from the library's guard header: what entry
// leaves in the host's trace library, both catch reports with their exact texts, the fallback behind the
// guarded region, nesting, and a Run-like method that fails before it reaches its children.
//
// Each probe writes down the source lines of its own guard: the statement that records a line stands on the
// same line as the guard macro it refers to.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "frame/TraceGuard.h"
#include "host/GrivetDLL.h"
#include "host/ObjKitDll.h"
#include "standin/StandIn.h"
#include "tests/support/ClassIds.h"
#include "tests/support/PluginAccess.h"

namespace {

struct GuardLines {
    QvLong entry = 0;
    QvLong catchLine = 0;
    QvLong mark = 0;
};

int QuietProbe(GuardLines* lines) {
    lines->entry = __LINE__; ZELVARO_GUARD_BEGIN("GuardProbe::Quiet")
        lines->mark = __LINE__; ZELVARO_TRACE_MARK("GuardProbe::Quiet");
        return 42;
    ZELVARO_GUARD_END lines->catchLine = __LINE__;
    return -1;
}

bool ThrowsStandardProbe(const std::string& text, GuardLines* lines) {
    lines->entry = __LINE__; ZELVARO_GUARD_BEGIN("GuardProbe::ThrowsStandard")
        throw std::runtime_error(text);
    ZELVARO_GUARD_END lines->catchLine = __LINE__;
    return false;
}

std::string ThrowsOtherProbe(GuardLines* lines) {
    lines->entry = __LINE__; ZELVARO_GUARD_BEGIN("GuardProbe::ThrowsOther")
        throw 7;
    ZELVARO_GUARD_END lines->catchLine = __LINE__;
    return "";
}

// An untraced helper: its exception reaches the guard of its traced caller.
void UntracedHelperThatThrows() { throw std::logic_error("untraced"); }

int OuterProbe(bool tracedInnerFails, GuardLines* outer, GuardLines* inner) {
    int result = 0;
    outer->entry = __LINE__; ZELVARO_GUARD_BEGIN("GuardProbe::Outer")
        if (tracedInnerFails) {
            ThrowsStandardProbe("inner", inner);
        } else {
            UntracedHelperThatThrows();
        }
        result = 1;  // reached only when the inner failure was caught by the inner guard
    ZELVARO_GUARD_END outer->catchLine = __LINE__;
    return result;
}

// A Run-like method: the host's base evaluation, then on to the children.
void RunLikeProbe(CPO_QV* obj, GuardLines* lines) {
    lines->entry = __LINE__; ZELVARO_GUARD_BEGIN("GuardProbe::Run")
        static_cast<CPO_MASTERPO*>(obj)->CPO_MASTERPO::Run();
        obj->ChildRun(0);
    ZELVARO_GUARD_END lines->catchLine = __LINE__;
}

class TraceGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(frame_test::Plugin().createInstance, nullptr);
        atrivo::StandIn::Instance().Reset();
        GetGrivet()->SetLineNumberLog(false);
        GetGrivet()->SetLastRunInstanceIdent(11);
        GetGrivet()->SetLastChildRunInstanceIdent(12);
        catchCountBefore_ = CQVErrorBaseXII::m_CatchCount;
    }
    void TearDown() override { GetGrivet()->SetLineNumberLog(false); }

    QvLong CatchesSinceSetUp() const { return CQVErrorBaseXII::m_CatchCount - catchCountBefore_; }

    // The report text of a standard exception, built from the tracer's state as the handler saw it.
    static std::string StandardReport(const std::string& what) {
        return "CATCH: [" + what + "]   LGVL " + std::to_string(_QVLineTracer.GetLastGVLLine()) + "|" +
               _QVLineTracer.GetLastGVLFunction() + " \nLast TraceLines (backwards): RII=11  CRII=12\n" +
               _QVLineTracer.GetLastLinesAsString("\n");
    }

    static void ExpectLastLine(QvLong line, const std::string& name, short level) {
        const std::vector<CQvLineTracer::Line> lines = _QVLineTracer.LastLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().line, line);
        EXPECT_EQ(lines.back().name, name);
        EXPECT_EQ(lines.back().level, level);
    }

    static void ExpectCatchReported(const std::string& what, QvLong catchLine, const std::string& name,
                                    const std::string& reportText) {
        ASSERT_FALSE(_QVLineTracer.CatchInfos().empty());
        const CQvLineTracer::CatchInfo& info = _QVLineTracer.CatchInfos().back();
        EXPECT_EQ(info.what, what);
        EXPECT_EQ(info.line, catchLine);
        EXPECT_EQ(info.name, name);
        ASSERT_EQ(Grivet_TraceLog().size(), 1u);
        EXPECT_EQ(Grivet_TraceLog()[0].line, catchLine);
        EXPECT_EQ(Grivet_TraceLog()[0].name, name);
        EXPECT_EQ(Grivet_TraceLog()[0].text, reportText);
    }

private:
    QvLong catchCountBefore_ = 0;
};

TEST_F(TraceGuardTest, EntryResetsTheErrorIndexAndPushesEntryAndMarkLinesWithoutLineNumberLog) {
    CQVErrorBaseXII::SetErrorIndex(5);
    GuardLines lines;
    EXPECT_EQ(QuietProbe(&lines), 42);

    EXPECT_EQ(CQVErrorBaseXII::m_ErrorIndex, 0);
    const std::vector<CQvLineTracer::Line> pushed = _QVLineTracer.LastLines();
    ASSERT_EQ(pushed.size(), 2u);
    EXPECT_EQ(pushed[0].line, lines.entry);
    EXPECT_EQ(pushed[0].name, "GuardProbe::Quiet");
    EXPECT_EQ(pushed[0].level, 1);
    EXPECT_EQ(pushed[1].line, lines.mark);
    EXPECT_EQ(pushed[1].name, "GuardProbe::Quiet");
    EXPECT_EQ(pushed[1].level, 3);
    EXPECT_TRUE(Grivet_LineNumberFile().empty());
    EXPECT_TRUE(Grivet_TraceLog().empty());
    EXPECT_EQ(CatchesSinceSetUp(), 0);
}

TEST_F(TraceGuardTest, WithLineNumberLogTheNegatedEntryLineAloneGoesToTheLineNumberFile) {
    GetGrivet()->SetLineNumberLog(true);
    GuardLines lines;
    QuietProbe(&lines);
    ASSERT_GT(lines.entry, 0);
    EXPECT_EQ(Grivet_LineNumberFile(), std::vector<QvLong>{-lines.entry});
}

TEST_F(TraceGuardTest, StandardExceptionIsReportedInTheFirstFormatAndTheFallbackReturned) {
    for (const std::string what : {"width table missing", ""}) {
        SCOPED_TRACE(what);
        atrivo::StandIn::Instance().Reset();
        GetGrivet()->SetLastRunInstanceIdent(11);
        GetGrivet()->SetLastChildRunInstanceIdent(12);
        const QvLong catchesBefore = CQVErrorBaseXII::m_CatchCount;
        GuardLines lines;

        EXPECT_FALSE(ThrowsStandardProbe(what, &lines));

        EXPECT_EQ(CQVErrorBaseXII::m_CatchCount, catchesBefore + 1);
        ExpectLastLine(lines.entry, "GuardProbe::ThrowsStandard", 1);
        EXPECT_EQ(_QVLineTracer.GetLastGVLLine(), lines.entry);
        EXPECT_EQ(_QVLineTracer.GetLastGVLFunction(), "GuardProbe::ThrowsStandard");
        ExpectCatchReported(what, lines.catchLine, "GuardProbe::ThrowsStandard", StandardReport(what));
    }
    // The empty text leaves the first pair of brackets empty and changes nothing else.
    EXPECT_EQ(Grivet_TraceLog()[0].text.rfind("CATCH: []   LGVL ", 0), 0u);
}

TEST_F(TraceGuardTest, OtherExceptionIsReportedInTheSecondFormatWithCatchLineAndName) {
    GuardLines lines;
    EXPECT_EQ(ThrowsOtherProbe(&lines), "");

    EXPECT_EQ(CatchesSinceSetUp(), 1);
    const std::string expected = "CATCH: unknown  in " + std::to_string(lines.catchLine) +
                                 "|GuardProbe::ThrowsOther LGVL " + std::to_string(lines.entry) +
                                 "|GuardProbe::ThrowsOther  RII=11  CRII=12 \nLast TraceLines (backwards):\n" +
                                 _QVLineTracer.GetLastLinesAsString("\n");
    ExpectCatchReported("", lines.catchLine, "GuardProbe::ThrowsOther", expected);
}

TEST_F(TraceGuardTest, NestedGuardsReportUnderTheInnermostTracedMethod) {
    GuardLines outer;
    GuardLines inner;
    EXPECT_EQ(OuterProbe(true, &outer, &inner), 1);  // the inner guard caught it, the outer went on
    EXPECT_EQ(CatchesSinceSetUp(), 1);
    ExpectCatchReported("inner", inner.catchLine, "GuardProbe::ThrowsStandard", StandardReport("inner"));
    EXPECT_NE(inner.catchLine, outer.catchLine);
}

TEST_F(TraceGuardTest, ExceptionOfAnUntracedCalleeIsReportedByTheTracedCaller) {
    GuardLines outer;
    GuardLines unused;
    EXPECT_EQ(OuterProbe(false, &outer, &unused), 0);  // fallback: the step after the failure was skipped
    EXPECT_EQ(CatchesSinceSetUp(), 1);
    ExpectCatchReported("untraced", outer.catchLine, "GuardProbe::Outer", StandardReport("untraced"));
}

TEST_F(TraceGuardTest, FailingRunLikeMethodStopsBeforeItsChildRun) {
    atrivo::StandIn& host = atrivo::StandIn::Instance();
    CPO_QV* carcass = host.CreateObject(klasse::KORPUS);
    ASSERT_NE(carcass, nullptr);
    CPO_QV* door = host.CreateObject(klasse::BG_TUER, carcass);
    ASSERT_NE(door, nullptr);
    GuardLines lines;

    host.SetBaseRunThrows(carcass, true);
    const QvLong doorRunsBefore = door->RunCounterGetCount();
    RunLikeProbe(carcass, &lines);
    EXPECT_EQ(door->RunCounterGetCount(), doorRunsBefore);
    EXPECT_EQ(CatchesSinceSetUp(), 1);
    ASSERT_EQ(Grivet_TraceLog().size(), 1u);
    EXPECT_EQ(Grivet_TraceLog()[0].line, lines.catchLine);
    EXPECT_EQ(Grivet_TraceLog()[0].name, "GuardProbe::Run");

    // The next pass starts again from the top and, without the failure, reaches the children.
    host.SetBaseRunThrows(carcass, false);
    RunLikeProbe(carcass, &lines);
    EXPECT_EQ(door->RunCounterGetCount(), doorRunsBefore + 1);
    EXPECT_EQ(CatchesSinceSetUp(), 1);
}

}  // namespace
