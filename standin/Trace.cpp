// The host's trace library, log stamps and warning list, kept in memory for the driver and the tests.
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "host/GrivetDLL.h"
#include "host/LogTrail.h"
#include "host/QvMcInterfaces.h"
#include "standin/Internal.h"

namespace {

std::vector<QvLong>& LineNumberFile() {
    static auto* file = new std::vector<QvLong>();
    return *file;
}

std::vector<GrivetLogEntry>& TraceLog() {
    static auto* log = new std::vector<GrivetLogEntry>();
    return *log;
}

std::vector<LogStamp>& Stamps() {
    static auto* stamps = new std::vector<LogStamp>();
    return *stamps;
}

// Keeps a pushed line in the driver's trace record, with the Run it was pushed in, while the driver asks for it.
void RecordTraceLine(QvLong line, std::string_view name, short level) {
    atrivo::detail::HostState& st = atrivo::detail::State();
    if (st.traceRecordLimit == 0) return;
    if (st.traceRecord.size() >= st.traceRecordLimit) {
        ++st.traceLinesLeftOut;
        return;
    }
    atrivo::TraceRecordLine& kept = st.traceRecord.emplace_back();
    kept.line = line;
    kept.name.assign(name);
    kept.level = level;
    if (!st.dispatchStack.empty()) {
        const CPO_QV* running = st.dispatchStack.back();
        kept.guid = running->GetGUID();
        kept.dispatch = static_cast<QvLong>(atrivo::detail::Data(running).currentDispatch);
    }
}

// Copies a name of at most kRoom characters into to and gives its size, reading and writing whole blocks of
// 16 characters: one pass finds the name's end and copies it, where measuring and copying took two. The blocks
// are read only within the memory page the name starts in (as the C library's own string functions do); a name
// too near the page's end, or longer than kRoom, is not copied (a size beyond kRoom), and the caller measures and
// copies it the plain way. Characters behind the name's end land in to as well and mean nothing. The reads past
// the end stay within the page but outside the name, which the address checker would report: it is told not to
// look here.
#if defined(__SSE2__)
template <std::size_t kRoom>
__attribute__((no_sanitize_address)) std::size_t CopyShortText(char* to, const char* from) {
    constexpr std::size_t kBlock = 16;
    constexpr std::size_t kPage = 4096;
    // The last block is half written: the room ends eight characters into it.
    static_assert(kRoom % kBlock == 8, "the room ends halfway through a block");
    constexpr std::size_t kScan = kRoom + kBlock / 2;
    if ((reinterpret_cast<std::uintptr_t>(from) & (kPage - 1)) > kPage - kScan) return kRoom + 1;
    const __m128i zero = _mm_setzero_si128();
#pragma GCC unroll 8
    for (std::size_t at = 0; at < kScan; at += kBlock) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
        const auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, zero)));
        if (at + kBlock <= kRoom) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), block);
        } else {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(to + at), block);
        }
        if (ends != 0) return at + static_cast<std::size_t>(__builtin_ctz(ends));
    }
    return kRoom + 1;
}
#else
template <std::size_t kRoom>
std::size_t CopyShortText(char* to, const char* from) {
    const std::size_t size = std::strlen(from);
    if (size <= kRoom) std::memcpy(to, from, size);
    return size;
}
#endif

}  // namespace

// ---- CGrivet ---------------------------------------------------------------------------------------------------

bool CGrivet::IsLineNumberLog() { return m_bLineNumberLog; }
QvLong CGrivet::GetLastRunInstanceIdent() { return m_lLastRun; }
QvLong CGrivet::GetLastChildRunInstanceIdent() { return m_lLastChildRun; }
void CGrivet::SetLineNumberLog(bool on) { m_bLineNumberLog = on; }
void CGrivet::SetLastRunInstanceIdent(QvLong v) { m_lLastRun = v; }
void CGrivet::SetLastChildRunInstanceIdent(QvLong v) { m_lLastChildRun = v; }

namespace {

// Made before any code runs (its members have constant starting values) and with nothing to undo at the end:
// asking for it costs no check whether it is made yet, and every traced method's entry asks for it.
constinit CGrivet grivet;

}  // namespace

CGrivet* GetGrivet() { return &grivet; }

QvLong CQVErrorBaseXII::m_ErrorIndex = 0;
QvLong CQVErrorBaseXII::m_CatchCount = 0;

void CQVErrorBaseXII::SetErrorIndex(QvLong v) { m_ErrorIndex = v; }
void CQVErrorBaseXII::AddCatchCount() { ++m_CatchCount; }

// ---- line tracer -----------------------------------------------------------------------------------------------

CQvLineTracer _QVLineTracer;

inline void CQvLineTracer::PutLine(QvLong line, const char* name, std::size_t size, short level) {
    Slot& slot = m_slots[m_next];
    slot.line = line;
    slot.level = level;
    slot.isLong = size > kSlotText;
    if (slot.isLong) {
        slot.longName.assign(name, size);
    } else {
        slot.size = static_cast<std::uint8_t>(size);
        if (size > 0) std::memcpy(slot.text, name, size);
    }
    m_next = (m_next + 1) % kCapacity;
    if (m_count < kCapacity) ++m_count;
}

void CQvLineTracer::PushBuffer(QvLong line, const char* name, short level) {
    if (name != nullptr && !atrivo::detail::traceLineSwitchUsed && !atrivo::detail::traceRecording) {
        // The usual line: its name measured and copied into the next slot in one pass, with no call (so that the
        // push needs no registers saved).
        const std::size_t next = m_next;
        Slot& slot = m_slots[next];
        const std::size_t size = CopyShortText<kSlotText>(slot.text, name);
        if (size <= kSlotText) {
            slot.line = line;
            slot.level = level;
            slot.isLong = false;
            slot.size = static_cast<std::uint8_t>(size);
            m_next = (next + 1) % kCapacity;
            if (m_count < kCapacity) ++m_count;
            return;
        }
    }
    PushLineWatched(line, name, level);
}

void CQvLineTracer::PushLineWatched(QvLong line, const char* name, short level) {
    const std::size_t size = name != nullptr ? std::strlen(name) : 0;
    const std::string_view text = name != nullptr ? std::string_view(name, size) : std::string_view();
    if (name != nullptr && atrivo::detail::traceLineSwitchUsed) atrivo::detail::ThrowIfTraceLineFails(text);
    PutLine(line, name, size, level);
    if (atrivo::detail::traceRecording) RecordTraceLine(line, text, level);
}

std::string_view CQvLineTracer::NameOf(const Slot& slot) {
    return slot.isLong ? std::string_view(slot.longName) : std::string_view(slot.text, slot.size);
}

void CQvLineTracer::SendCatchInfoToListener(const std::string& what, QvLong line, const char* name) {
    m_catches.push_back(CatchInfo{what, line, name ? name : ""});
}

std::vector<CQvLineTracer::Line> CQvLineTracer::LastLines() const {
    std::vector<Line> out;
    out.reserve(m_count);
    for (std::size_t back = m_count; back-- > 0;) {
        const Slot& slot = Newest(back);
        out.push_back(Line{slot.line, std::string(NameOf(slot)), slot.level});
    }
    return out;
}

std::string CQvLineTracer::GetLastLinesAsString(const std::string& sep) {
    std::string out;
    for (std::size_t back = 0; back < m_count; ++back) {
        const Slot& slot = Newest(back);
        if (back > 0) out += sep;
        out += std::to_string(slot.line);
        out += '|';
        out += NameOf(slot);
        out += '|';
        out += std::to_string(slot.level);
    }
    return out;
}

QvLong CQvLineTracer::GetLastGVLLine() { return m_count == 0 ? 0 : Newest(0).line; }

std::string CQvLineTracer::GetLastGVLFunction() { return m_count == 0 ? std::string() : std::string(NameOf(Newest(0))); }

void CQvLineTracer::Clear() {
    m_next = 0;
    m_count = 0;
    m_catches.clear();
    atrivo::detail::State().traceRecord.clear();
    atrivo::detail::State().traceLinesLeftOut = 0;
}

// ---- line-number file and trace log ----------------------------------------------------------------------------

void Grivet_AddLine2NumberFile(QvLong line) { LineNumberFile().push_back(line); }

void Grivet_File2(QvLong line, const char* name, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = atrivo::detail::FormatV(fmt, args);
    va_end(args);
    TraceLog().push_back(GrivetLogEntry{line, name ? name : "", std::move(text)});
}

const std::vector<QvLong>& Grivet_LineNumberFile() { return LineNumberFile(); }
const std::vector<GrivetLogEntry>& Grivet_TraceLog() { return TraceLog(); }

void Grivet_Clear() {
    LineNumberFile().clear();
    TraceLog().clear();
}

// ---- log stamps ------------------------------------------------------------------------------------------------

void LogCLFStamp2(QvLong level, QvLong line, const char* caller, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = atrivo::detail::FormatV(fmt, args);
    va_end(args);
    std::vector<LogStamp>& stamps = Stamps();
    // Dropping the older half at once keeps the cost per stamp constant and the vector at its one allocation.
    if (stamps.size() >= 2 * kLogStampsKept) {
        stamps.erase(stamps.begin(), stamps.begin() + static_cast<std::ptrdiff_t>(stamps.size() - kLogStampsKept));
    }
    stamps.push_back(LogStamp{level, line, caller ? caller : "", std::move(text)});
}

const std::vector<LogStamp>& LogStamps() { return Stamps(); }
void LogStamps_Clear() { Stamps().clear(); }

// ---- warning list ----------------------------------------------------------------------------------------------

void IQV_DAInfo::InfoAddWarning(QvLong code, const char* function, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = atrivo::detail::FormatV(fmt, args);
    va_end(args);
    m_warnings.push_back(Warning{code, function ? function : "", std::move(text)});
}

IQV_DAInfo* GetQvDaInfo() {
    static auto* info = new IQV_DAInfo();
    return info;
}

// ---- the stand-in's own reports --------------------------------------------------------------------------------

namespace atrivo::detail {

void TraceReport(const char* name, const std::string& text) {
    TraceLog().push_back(GrivetLogEntry{0, name ? name : "", text});
}

void ResetTraceState() {
    AppData().traceLinesThrow.clear();
    _QVLineTracer.Clear();
    Grivet_Clear();
    LogStamps_Clear();
    GetQvDaInfo()->Clear();
    CQVErrorBaseXII::m_ErrorIndex = 0;
    CQVErrorBaseXII::m_CatchCount = 0;
    CGrivet* grivet = GetGrivet();
    grivet->SetLineNumberLog(false);
    grivet->SetLastRunInstanceIdent(0);
    grivet->SetLastChildRunInstanceIdent(0);
}

}  // namespace atrivo::detail
