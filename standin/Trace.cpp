// The host's trace library, log stamps and warning list, kept in memory for the driver and the tests.
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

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

// What the quick copy of a trace line adds to the place of the name in its memory page before it tests that the name
// lies far enough from the page's end: 0 while no test switch or driver's record looks at each line, else a whole
// page, so that no name takes the quick copy. One word read for both questions.
constexpr std::size_t kPage = 4096;
std::size_t quickCopyPageBias = 0;

// Copies a name with its closing zero into to when both fit into kRoom characters, and tells whether they did,
// reading and writing whole steps of 32 characters: one pass looks for the name's end and copies it, and the size is
// left to a reader. The steps are read only within the memory page the name starts in (as the C library's own
// string functions do); a name too near the page's end (its place in the page with quickCopyPageBias added), or too
// long, is not copied (false), and the caller measures and copies it the plain way. Characters behind the name's
// end land in to as well and mean nothing. The reads past the end stay within the page but outside the name, which
// the address checker would report: it is told not to look here.
#if defined(__SSE2__)
template <std::size_t kRoom>
__attribute__((no_sanitize_address)) bool CopyShortText(char* to, const char* from) {
    constexpr std::size_t kBlock = 16;
    constexpr std::size_t kStep = 2 * kBlock;
    static_assert(kRoom % kStep == 0, "the room is whole steps");
    if ((reinterpret_cast<std::uintptr_t>(from) & (kPage - 1)) + quickCopyPageBias > kPage - kRoom) return false;
    const __m128i zero = _mm_setzero_si128();
#pragma GCC unroll 4
    for (std::size_t at = 0; at < kRoom; at += kStep) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at + kBlock));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), first);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at + kBlock), second);
        // The smaller byte of each place is zero where either block holds a zero.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(first, second), zero)) != 0) return true;
    }
    return false;
}
#else
template <std::size_t kRoom>
bool CopyShortText(char* to, const char* from) {
    if (quickCopyPageBias != 0) return false;
    const std::size_t size = std::strlen(from);
    if (size >= kRoom) return false;
    std::memcpy(to, from, size + 1);
    return true;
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
    Slot& slot = m_slots[m_pushed % kCapacity];
    slot.line = line;
    slot.level = level;
    slot.isLong = size > kSlotText;
    if (slot.isLong) {
        slot.longName.assign(name, size);
    } else {
        slot.size = static_cast<std::uint8_t>(size);
        if (size > 0) std::memcpy(slot.text, name, size);
    }
    ++m_pushed;
}

// The usual line: its name copied into the next slot with its closing zero in one pass, with no call (so that the
// push needs no registers saved). Names of up to 63 characters go this way while no test switch or driver's record
// looks at each line.
constexpr std::size_t kQuickNameRoom = 64;

void CQvLineTracer::PushBuffer(QvLong line, const char* name, short level) {
    static_assert(kQuickNameRoom <= kSlotText, "the quick copy stays within a slot's text");
    if (name != nullptr) {
        const std::uint64_t pushed = m_pushed;
        Slot& slot = m_slots[pushed % kCapacity];
        if (CopyShortText<kQuickNameRoom>(slot.text, name)) {
            slot.line = line;
            slot.level = level;
            slot.isLong = false;
            slot.size = kSizeToZero;
            m_pushed = pushed + 1;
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
    if (slot.isLong) return slot.longName;
    return slot.size == kSizeToZero ? std::string_view(slot.text) : std::string_view(slot.text, slot.size);
}

void CQvLineTracer::SendCatchInfoToListener(const std::string& what, QvLong line, const char* name) {
    m_catches.push_back(CatchInfo{what, line, name ? name : ""});
}

std::vector<CQvLineTracer::Line> CQvLineTracer::LastLines() const {
    std::vector<Line> out;
    out.reserve(Count());
    for (std::size_t back = Count(); back-- > 0;) {
        const Slot& slot = Newest(back);
        out.push_back(Line{slot.line, std::string(NameOf(slot)), slot.level});
    }
    return out;
}

std::string CQvLineTracer::GetLastLinesAsString(const std::string& sep) {
    std::string out;
    for (std::size_t back = 0; back < Count(); ++back) {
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

QvLong CQvLineTracer::GetLastGVLLine() { return m_pushed == 0 ? 0 : Newest(0).line; }

std::string CQvLineTracer::GetLastGVLFunction() { return m_pushed == 0 ? std::string() : std::string(NameOf(Newest(0))); }

void CQvLineTracer::Clear() {
    m_pushed = 0;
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

namespace {

// Most log stamps are a few words with texts, whole numbers or numbers with six decimals ("xmin: [%f]"): such a
// format is written here, the bytes printf writes, without vsnprintf's general machinery (about 2,000 instructions a
// stamp with a number). False for any other conversion (flags, widths, "%%"), a null text or a number that is not
// finite; the stamp is then formatted in full.
bool FormatPlainStamp(std::string& out, const char* fmt, va_list args) {
    for (const char* p = fmt; *p != '\0'; ++p) {
        if (*p != '%') {
            const char* run = p;
            while (p[1] != '\0' && p[1] != '%') ++p;
            out.append(run, static_cast<std::size_t>(p + 1 - run));
            continue;
        }
        char digits[400];  // room for every finite double with six decimals
        std::to_chars_result written{};
        switch (*++p) {
        case 's': {
            const char* text = va_arg(args, const char*);
            if (text == nullptr) return false;
            out.append(text);
            continue;
        }
        case 'd':
            written = std::to_chars(digits, digits + sizeof digits, va_arg(args, int));
            break;
        case 'f': {
            const double v = va_arg(args, double);
            if (!std::isfinite(v)) return false;
            written = std::to_chars(digits, digits + sizeof digits, v, std::chars_format::fixed, 6);
            break;
        }
        default:
            return false;
        }
        if (written.ec != std::errc{}) return false;
        out.append(digits, static_cast<std::size_t>(written.ptr - digits));
    }
    return true;
}

}  // namespace

void LogCLFStamp2(QvLong level, QvLong line, const char* caller, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list plain;
    va_copy(plain, args);
    std::string text;
    if (fmt == nullptr || !FormatPlainStamp(text, fmt, plain)) text = atrivo::detail::FormatV(fmt, args);
#ifndef NDEBUG
    else if (text != atrivo::detail::FormatV(fmt, args)) {
        // Checked builds prove each stamp written here against the full formatting.
        std::fprintf(stderr, "log stamp: \"%s\" written otherwise than formatted in full\n", fmt);
        std::abort();
    }
#endif
    va_end(plain);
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

void TraceWatchChanged() { quickCopyPageBias = traceRecording || traceLineSwitchUsed ? kPage : 0; }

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
