// The trace library, the warning list and the log stamps of the stand-in.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "host/GrivetDLL.h"
#include "host/LogTrail.h"
#include "host/QvMcInterfaces.h"
#include "support/StandInFixture.h"
#include "support/TestObjects.h"

namespace atrivo::test {
namespace {

using TraceTest = StandInTest;

TEST_F(TraceTest, LineTracerKeepsTheLast64LinesNewestFirst) {
    EXPECT_EQ(_QVLineTracer.GetLastGVLLine(), 0);
    EXPECT_EQ(_QVLineTracer.GetLastGVLFunction(), "");
    for (QvLong i = 1; i <= 70; ++i) _QVLineTracer.PushBuffer(i, i % 2 ? "A::Run" : "B::Run", i == 70 ? 3 : 1);
    const auto lines = _QVLineTracer.LastLines();
    ASSERT_EQ(lines.size(), 64u);
    EXPECT_EQ(lines.front().line, 7) << "oldest kept first";
    EXPECT_EQ(lines.back().line, 70);
    EXPECT_EQ(_QVLineTracer.GetLastGVLLine(), 70);
    EXPECT_EQ(_QVLineTracer.GetLastGVLFunction(), "B::Run");
    const std::string text = _QVLineTracer.GetLastLinesAsString("\n");
    EXPECT_EQ(text.substr(0, text.find('\n')), "70|B::Run|3");
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), "7|A::Run|1");
}

// The ring keeps short names in its slots and long ones aside: a slot that held one kind takes the other when the
// ring comes round, and every name reads back whole, around the size where the kinds meet as well.
TEST_F(TraceTest, LineTracerKeepsNamesOfEveryLengthWhenTheRingComesRound) {
    const std::vector<std::string> names = {"",
                                            "A::Run",
                                            std::string(85, 'k'),
                                            std::string(86, 'm'),
                                            std::string(87, 'n') + "::Run",
                                            std::string(300, 'p'),
                                            "B::Run"};
    std::vector<CQvLineTracer::Line> pushed;
    for (QvLong i = 1; i <= 150; ++i) {
        // 150 lines with seven names: every slot sees several names of different sizes.
        const std::string& name = names[static_cast<std::size_t>(i * 3) % names.size()];
        _QVLineTracer.PushBuffer(i, name.c_str(), static_cast<short>(i % 4));
        pushed.push_back(CQvLineTracer::Line{i, name, static_cast<short>(i % 4)});
    }
    _QVLineTracer.PushBuffer(151, nullptr, 2);
    pushed.push_back(CQvLineTracer::Line{151, "", 2});

    const std::vector<CQvLineTracer::Line> lines = _QVLineTracer.LastLines();
    ASSERT_EQ(lines.size(), 64u);
    std::string expected;
    for (std::size_t i = 0; i < 64; ++i) {
        const CQvLineTracer::Line& want = pushed[pushed.size() - 64 + i];
        EXPECT_EQ(lines[i].line, want.line);
        EXPECT_EQ(lines[i].name, want.name) << "line " << want.line;
        EXPECT_EQ(lines[i].level, want.level);
        const std::string text = std::to_string(want.line) + "|" + want.name + "|" + std::to_string(want.level);
        expected = i == 0 ? text : text + ";" + expected;
    }
    EXPECT_EQ(_QVLineTracer.GetLastLinesAsString(";"), expected) << "newest first";
    EXPECT_EQ(_QVLineTracer.GetLastGVLFunction(), "");
    _QVLineTracer.PushBuffer(152, names[5].c_str(), 1);
    EXPECT_EQ(_QVLineTracer.GetLastGVLLine(), 152);
    EXPECT_EQ(_QVLineTracer.GetLastGVLFunction(), names[5]);
}

// A name is read in blocks: one that ends right before memory that may not be read at all, of every size around
// the blocks' and the slot's limits and at every place near the end, reads back whole without a fault, and so does
// one followed by other characters.
TEST_F(TraceTest, LineTracerReadsNamesUpToTheEndOfReadableMemory) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* mapped = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    char* memory = static_cast<char*>(mapped);
    ASSERT_EQ(mprotect(memory + page, page, PROT_NONE), 0);
    const char* const readableEnd = memory + page;
    for (const std::size_t size : {0, 1, 7, 15, 16, 17, 33, 64, 79, 80, 81, 87, 88, 89, 95, 96, 97, 200}) {
        std::string name;
        for (std::size_t i = 0; i < size; ++i) name += static_cast<char>('a' + (i * 7 + size) % 26);
        for (std::size_t before = 0; before <= 120; ++before) {
            char* at = memory + page - 1 - size - before;
            std::memcpy(at, name.c_str(), size + 1);
            std::memset(at + size + 1, 'z', static_cast<std::size_t>(readableEnd - (at + size + 1)));
            const auto line = static_cast<QvLong>(size * 1000 + before);
            _QVLineTracer.PushBuffer(line, at, 2);
            ASSERT_EQ(_QVLineTracer.GetLastGVLFunction(), name) << size << " characters, " << before << " before the end";
            ASSERT_EQ(_QVLineTracer.GetLastGVLLine(), line);
        }
    }
    EXPECT_EQ(_QVLineTracer.LastLines().back().level, 2);
    munmap(mapped, 2 * page);
}

TEST_F(TraceTest, TraceRecordKeepsWhatTheRingDropsWithTheRunEachLineWasPushedIn) {
    auto* outer = Place(std::make_unique<ScriptedMaster>());
    auto* inner = Place(std::make_unique<ScriptedMaster>(), {.parent = outer});
    ASSERT_NE(inner, nullptr);
    outer->onRun = [](ScriptedMaster*) {
        for (QvLong i = 1; i <= 70; ++i) _QVLineTracer.PushBuffer(i, "Outer", 3);
    };
    inner->onRun = [](ScriptedMaster*) { _QVLineTracer.PushBuffer(100, "Inner", 3); };
    _QVLineTracer.PushBuffer(1, "Driver", 1);  // before the record: not kept
    Host().RecordTrace(1000);
    _QVLineTracer.PushBuffer(2, "Driver", 1);
    Host().RunEvent(outer);

    EXPECT_EQ(_QVLineTracer.LastLines().size(), 64u) << "the ring keeps its 64";
    const std::vector<TraceRecordLine>& record = Host().RecordedTrace();
    ASSERT_EQ(record.size(), 72u);
    EXPECT_EQ(record[0].name, "Driver");
    EXPECT_EQ(record[0].guid, "") << "outside any Run";
    EXPECT_EQ(record[0].dispatch, 0);
    EXPECT_EQ(record[1].name, "Outer");
    EXPECT_EQ(record[1].line, 1);
    EXPECT_EQ(record[1].level, 3);
    EXPECT_EQ(record[1].guid, outer->GetGUID());
    EXPECT_EQ(record[71].name, "Inner") << "the child runs after its parent's lines";
    EXPECT_EQ(record[71].guid, inner->GetGUID());
    EXPECT_EQ(record[70].dispatch, record[1].dispatch);
    EXPECT_EQ(record[71].dispatch, record[1].dispatch + 1) << "each Run its own dispatch";
    EXPECT_EQ(Host().TraceLinesLeftOut(), 0u);

    Host().RunEvent(outer);
    ASSERT_EQ(record.size(), 143u);
    EXPECT_EQ(record[72].dispatch, record[1].dispatch + 2) << "the next pass of the same object";

    _QVLineTracer.Clear();
    EXPECT_TRUE(Host().RecordedTrace().empty()) << "cleared with the tracer";
    Host().RecordTrace(10);
    Host().RunEvent(outer);
    EXPECT_EQ(Host().RecordedTrace().size(), 10u);
    EXPECT_EQ(Host().TraceLinesLeftOut(), 61u);
    Host().ResetScene();
    EXPECT_TRUE(Host().RecordedTrace().empty());
    EXPECT_EQ(Host().TraceLinesLeftOut(), 0u);
    Host().RecordTrace(0);
    _QVLineTracer.PushBuffer(3, "Driver", 1);
    EXPECT_TRUE(Host().RecordedTrace().empty()) << "no record unless asked";
}

TEST_F(TraceTest, CatchReportsCountersAndTraceLogAreRecorded) {
    _QVLineTracer.SendCatchInfoToListener("boom", 120, "C::Run");
    CQVErrorBaseXII::SetErrorIndex(4);
    CQVErrorBaseXII::AddCatchCount();
    CQVErrorBaseXII::AddCatchCount();
    Grivet_File2(120, "C::Run", "CATCH: [%s] RII=%d", "boom", 7);
    Grivet_AddLine2NumberFile(-15);
    ASSERT_EQ(_QVLineTracer.CatchInfos().size(), 1u);
    EXPECT_EQ(_QVLineTracer.CatchInfos()[0].what, "boom");
    EXPECT_EQ(CQVErrorBaseXII::m_ErrorIndex, 4);
    EXPECT_EQ(CQVErrorBaseXII::m_CatchCount, 2);
    ASSERT_EQ(Grivet_TraceLog().size(), 1u);
    EXPECT_EQ(Grivet_TraceLog()[0].text, "CATCH: [boom] RII=7");
    EXPECT_EQ(Grivet_LineNumberFile(), (std::vector<QvLong>{-15}));
    EXPECT_FALSE(GetGrivet()->IsLineNumberLog()) << "line-number logging is off by default";

    Host().Reset();
    EXPECT_TRUE(_QVLineTracer.CatchInfos().empty());
    EXPECT_EQ(CQVErrorBaseXII::m_CatchCount, 0);
    EXPECT_TRUE(Grivet_TraceLog().empty());
}

TEST_F(TraceTest, WarningsAndLogStampsAreFormattedLikePrintf) {
    GetQvDaInfo()->InfoAddWarning(188, "C::Run", "height %d mm of %s", 720, "TQ123");
    LogCLFStamp2(2, 40, "C::Fn", "value=%.1f", 2.5);
    ASSERT_EQ(GetQvDaInfo()->Warnings().size(), 1u);
    EXPECT_EQ(GetQvDaInfo()->Warnings()[0].code, 188);
    EXPECT_EQ(GetQvDaInfo()->Warnings()[0].text, "height 720 mm of TQ123");
    ASSERT_EQ(LogStamps().size(), 1u);
    EXPECT_EQ(LogStamps()[0].text, "value=2.5");
}

// The stamp's text as printf writes it, for each format: those of texts, whole numbers and six decimals are written
// without printf (rounding at the sixth decimal, a tie to the even digit, negative zero, large and small numbers),
// the others (widths, precisions, "%%", other conversions, numbers that are not finite) are formatted in full.
template <class... Args>
void ExpectStampAsPrintf(const char* fmt, Args... args) {
    LogStamps_Clear();
    LogCLFStamp2(0, 1, "C::Run", fmt, args...);
    char printed[512];
    std::snprintf(printed, sizeof printed, fmt, args...);
    ASSERT_EQ(LogStamps().size(), 1u);
    EXPECT_EQ(LogStamps()[0].text, printed) << fmt;
}

TEST_F(TraceTest, LogStampsReadAsPrintfWritesThem) {
    ExpectStampAsPrintf("xmin: [%f]", 0.0078125);  // a tie at the sixth decimal: 0.007812
    ExpectStampAsPrintf("%f|%f|%f", 0.0234375, -0.0, 1e20);
    ExpectStampAsPrintf("%f %f", 719.9999995, -1e-7);
    ExpectStampAsPrintf("Breite: %f,Hoehe %f, Aufpreisart: %s", 600.0, 720.5, "WH");
    ExpectStampAsPrintf("infoId: %s,size%d", "TV-1", -42);
    ExpectStampAsPrintf("%s", "");
    ExpectStampAsPrintf("%5.1f|%%|%x|%ld", 3.14159, 255, 7L);
    ExpectStampAsPrintf("[%f] [%f]", std::numeric_limits<double>::infinity(), 1.5);
    EXPECT_EQ(LogStamps()[0].text, "[inf] [1.500000]");
    ExpectStampAsPrintf("%f", 0.0078125);
    EXPECT_EQ(LogStamps()[0].text, "0.007812");
    LogStamps_Clear();
}

// Rules stamp again on every pass: a long session of recalculations must not grow the record without end.
TEST_F(TraceTest, LogStampsKeepTheLatestWithinABound) {
    const std::size_t total = 3 * kLogStampsKept + 5;
    std::size_t largest = 0;
    for (std::size_t i = 0; i < total; ++i) {
        LogCLFStamp2(0, static_cast<QvLong>(i), "C::Run", "stamp %zu", i);
        largest = std::max(largest, LogStamps().size());
    }
    EXPECT_LE(largest, 2 * kLogStampsKept);
    const std::vector<LogStamp>& kept = LogStamps();
    ASSERT_GE(kept.size(), kLogStampsKept);
    EXPECT_EQ(kept.back().text, "stamp " + std::to_string(total - 1)) << "the newest is kept";
    for (std::size_t i = 1; i < kept.size(); ++i) {
        ASSERT_EQ(kept[i].line, kept[i - 1].line + 1) << "the kept stamps are the latest, oldest first, none missing";
    }
    LogStamps_Clear();
    EXPECT_TRUE(LogStamps().empty());
}

TEST_F(TraceTest, ChildRunAdvancesItsOwnSerial) {
    CPO_QV* obj = PlaceBox({});
    const QvLong before = GetGrivet()->GetLastChildRunInstanceIdent();
    obj->ChildRun(0);
    EXPECT_EQ(GetGrivet()->GetLastChildRunInstanceIdent(), before + 1);
}

}  // namespace
}  // namespace atrivo::test
