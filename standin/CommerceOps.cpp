// Catalogue commerce of the information centre and the tool object: range tables with two and three measures,
// texts of the maker's text directory, the current article and article prices, the currency, the ERP module's
// additional article texts and the colour picker.
//
// Where the host leaves the behaviour open:
// - Maker texts: the directory is matched without regard to case, the key exactly. The catalogue of the
//   manufacturer named is asked first (several rules pass no manufacturer), then every loaded catalogue in name
//   order; a missing text is "".
// - SetArtikel only makes the article current. ArtikelInfoGetPrice prices its own article argument: in the
//   current article's program (of the current article's manufacturer) first, else in the first program that lists
//   it, catalogues and programs in name order; an empty or unknown article or a missing price group costs 0.0.
// - ERP text lines keep their order, empty lines included, and carry their author like hints: the object whose
//   dispatched Run is innermost withdraws them at its next dispatch.
// - Colour picker: a value is a picker value when a loaded catalogue's "colourPicker" section names it.
#include <algorithm>
#include <cassert>
#include <array>
#include <span>

#include "standin/Internal.h"

using namespace atrivo::detail;

namespace {

struct CurrentArticleState {
    std::string manufacturer;
    std::string program;
    std::string article;
};

CurrentArticleState& Current() {
    static CurrentArticleState state;
    return state;
}

std::string RangeValue(CPO_QV* obj, const std::string& suffix, const std::string& row,
                       std::span<const double> values) {
    if (obj == nullptr) return "";
    const RangeRow* found = FindRangeRow(obj, suffix, row, values);
    return found ? found->value : "";
}

// Catalogues to ask: the named one first, then the others in name order.
std::vector<const Catalogue*> CataloguesFirst(const std::string& manufacturer) {
    std::vector<const Catalogue*> out;
    if (const Catalogue* named = CatalogueByName(manufacturer)) out.push_back(named);
    for (const auto& [name, cat] : State().catalogues) {
        if (std::find(out.begin(), out.end(), cat.get()) == out.end()) out.push_back(cat.get());
    }
    return out;
}

const std::map<std::string, ArticleDef>* ProgramArticles(const Catalogue& cat, const std::string& program) {
    const auto it = cat.articles.find(program);
    return it == cat.articles.end() ? nullptr : &it->second;
}

// The price of the article in the group within one program; none when the program does not list the article.
const double* PriceIn(const std::map<std::string, ArticleDef>* articles, const std::string& article,
                      const std::string& group, bool& listed) {
    listed = false;
    if (articles == nullptr) return nullptr;
    const auto it = articles->find(article);
    if (it == articles->end()) return nullptr;
    listed = true;
    const auto price = it->second.prices.find(group);
    return price == it->second.prices.end() ? nullptr : &price->second;
}

// Stands for "no catalogue of that name" where maker texts are kept by the catalogue named, and for "every loaded
// catalogue" where an answer depends on them all.
const Catalogue kNoNamedCatalogue;

// The full look-up of a picker colour: the first loaded catalogue in name order whose picker names the value.
const PickerColour* PickerColourOfAny(const Catalogue&, const std::string&, const std::string& value) {
    for (const auto& [name, cat] : State().catalogues) {
        const auto it = cat->colourPicker.find(value);
        if (it != cat->colourPicker.end()) return &it->second;
    }
    return nullptr;
}

// Picker colours by the value asked, found first by the value's bytes: the rules ask of every front and carcass
// whether its colour is a picker value, with values they put together anew. The answer depends on every loaded
// catalogue, which change only with a new binding epoch.
AnswersByAddress<const PickerColour*, 256, true> pickerColoursAsked;

const PickerColour* FindPickerColour(const std::string& value) {
    return pickerColoursAsked.Get(CatalogueBindingEpoch(), kNoNamedCatalogue, value, PickerColourOfAny);
}

}  // namespace

namespace atrivo::detail {

void AddErpText(CPO_QV* target, const std::string& text) {
    CPO_QV* author = CurrentAuthor();
    if (!author) author = target;
    Data(target).Outputs().erpTexts.push_back(ErpTextLine{text, Data(author).serial});
    NoteAuthorship(author, target);
}

double CataloguePrice(const CPO_QV* obj, const std::string& article, QvLong group) {
    return CataloguePrice(obj ? obj->GetStringGlobal(kIdManufacturer, "") : "",
                          obj ? obj->GetStringGlobal(kIdProgram, "") : "", article, group);
}

double CataloguePrice(const std::string& manufacturer, const std::string& program, const std::string& article,
                      QvLong group) {
    if (article.empty()) return 0.0;
    const std::string groupName = Qv2String(group);
    bool listed = false;
    for (const Catalogue* cat : CataloguesFirst(manufacturer)) {
        const double* price = PriceIn(ProgramArticles(*cat, program), article, groupName, listed);
        if (listed) return price ? *price : 0.0;
    }
    for (const Catalogue* cat : CataloguesFirst(manufacturer)) {
        for (const auto& [name, articles] : cat->articles) {
            const double* price = PriceIn(&articles, article, groupName, listed);
            if (listed) return price ? *price : 0.0;
        }
    }
    return 0.0;
}

void ResetCommerceState() {
    Current() = CurrentArticleState{};
    AppData().makerTextKeysThrow.clear();
    State().globalTables.Clear();
    State().erpCollect.Clear();
}

}  // namespace atrivo::detail

// ---- information centre ----------------------------------------------------------------------------------------

std::string CQvInfoCenter::ZweiBereicheTableGetInfoValue(CPO_QV* obj, const std::string& suffix,
                                                         const std::string& row, const double& v1, const double& v2) {
    const std::array<double, 2> values{v1, v2};
    return RangeValue(obj, suffix, row, values);
}

std::string CQvInfoCenter::DreiBereicheTableGetInfoValue(CPO_QV* obj, const std::string& suffix,
                                                         const std::string& row, const double& v1, const double& v2,
                                                         const double& v3) {
    const std::array<double, 3> values{v1, v2, v3};
    return RangeValue(obj, suffix, row, values);
}

namespace {

// The catalogue's text of a directory (without regard to case) and a key; null when there is none.
const std::string* MakerTextIn(const Catalogue& cat, const std::string& directory, const std::string& key) {
    const auto dir = cat.texts.find(Lower(directory));
    if (dir == cat.texts.end()) return nullptr;
    const auto text = dir->second.find(key);
    return text == dir->second.end() ? nullptr : &text->second;
}

// The full look-up: once per catalogue, directory and key as asked.
const std::string* MakerTextAsked(const Catalogue& cat, const std::string& directory, const std::string& key) {
    return cat.textsAsked.Get({directory, key}, 0, [&] { return MakerTextIn(cat, directory, key); });
}

// The maker text of a directory and key: the named catalogue's (kNoNamedCatalogue for none), else the first other
// catalogue's in name order that has one.
const std::string* MakerTextOfAny(const Catalogue& namedOrNone, const std::string& directory, const std::string& key) {
    const Catalogue* named = &namedOrNone == &kNoNamedCatalogue ? nullptr : &namedOrNone;
    if (const std::string* text = named ? MakerTextAsked(*named, directory, key) : nullptr) return text;
    for (const auto& [name, cat] : State().catalogues) {
        if (cat.get() == named) continue;
        if (const std::string* text = MakerTextAsked(*cat, directory, key)) return text;
    }
    return nullptr;
}

// Maker texts by the catalogue named, directory and key, looked up once per question as asked: the rules ask for
// the same few texts for every product, many with no manufacturer, and put many long keys together anew (a prefix
// and the program). The catalogues only change with a new binding epoch.
AnswersByAddress<const std::string*, 1024, true> makerTextsAnswered;

}  // namespace

std::string CQvInfoCenter::GetTextFromManufacturerDirectory(const std::string&, const std::string& key,
                                                            const std::string& directory, const std::string& manuf) {
    if (makerTextSwitchUsed) ThrowIfMakerTextFails(key);
    // The catalogues in the order of CataloguesFirst.
    const Catalogue* named = CatalogueByName(manuf);
    const std::string* text = makerTextsAnswered.Get(CatalogueBindingEpoch(), named ? *named : kNoNamedCatalogue,
                                                     directory, key, MakerTextOfAny);
    return text ? *text : "";
}

void CQvInfoCenter::SetArtikel(const std::string& manuf, const std::string& prog, const std::string& article,
                               const std::string&) {
    // Written over the last article's texts, whose room nearly always suffices: no blocks made or freed.
    CurrentArticleState& current = Current();
    current.manufacturer = manuf;
    current.program = prog;
    current.article = article;
}

namespace {

// The price of the article in the group: in the program of the manufacturer's catalogue first, then in the first
// program that lists it.
double ArticlePrice(const std::string& manufacturer, const std::string& program, const std::string& article,
                    QvLong group) {
    const std::string groupName = Qv2String(group);
    const std::vector<const Catalogue*> catalogues = CataloguesFirst(manufacturer);
    bool listed = false;
    if (!catalogues.empty() && CatalogueByName(manufacturer) == catalogues.front()) {
        const double* price = PriceIn(ProgramArticles(*catalogues.front(), program), article, groupName, listed);
        if (listed) return price ? *price : 0.0;
    }
    for (const Catalogue* cat : catalogues) {
        for (const auto& [name, articles] : cat->articles) {
            const double* price = PriceIn(&articles, article, groupName, listed);
            if (listed) return price ? *price : 0.0;
        }
    }
    return 0.0;
}

}  // namespace

double CQvInfoCenter::ArtikelInfoGetPrice(QvLong group, const std::string&, const std::string& article,
                                          const std::string&, const void*, const std::string&) {
    if (article.empty()) return 0.0;
    // Prices asked once per current manufacturer and program, article and group.
    static AnswersUntilCataloguesChange<double> asked;
    const CurrentArticleState& current = Current();
    return asked.Now().Get({current.manufacturer, current.program, article}, group,
                           [&] { return ArticlePrice(current.manufacturer, current.program, article, group); });
}

std::string CQvInfoCenter::GetCurrentCurrency() { return State().environment.currency; }

std::string CQvInfoCenter::GetCurrentLanguage() { return State().environment.language; }

// ---- tool object -----------------------------------------------------------------------------------------------

void ClTools::ErpPelmarPutAdditonalArticleText(CPO_QV* obj, const std::string& text, const void*) {
    if (obj != nullptr) AddErpText(obj, text);
}

bool ClTools::CheckIfIsColorPickerValue(const std::string& value) { return FindPickerColour(value) != nullptr; }

void ClTools::GetColorPickerPropertys(CQvVectorString& out, const std::string& value, bool) {
    out.clear();
    if (const PickerColour* colour = FindPickerColour(value)) {
        for (const std::string& p : colour->properties) out.Add(p);
    }
}

std::string ClTools::GetColorPickerType(const std::string& value) {
    const PickerColour* colour = FindPickerColour(value);
    return colour ? colour->type : "";
}

// ---- driver side -----------------------------------------------------------------------------------------------

namespace atrivo {

std::vector<std::string> SceneDriver::ErpTexts(const CPO_QV* obj) const {
    std::vector<std::string> lines;
    for (const detail::ErpTextLine& t : detail::Data(obj).ReadOutputs().erpTexts) lines.push_back(t.text);
    return lines;
}

CPO_QV* SceneDriver::ChildInSlot(const CPO_QV* parent, QvLong first, QvLong second) const {
    const auto& slots = detail::Data(parent).slots;
    const auto it = slots.find({first, second});
    return it == slots.end() ? nullptr : it->second;
}

std::string SceneDriver::CurrentArticle() const { return Current().article; }

}  // namespace atrivo

// The base table of the current article: the "base" column of the article in the current program of the current
// manufacturer's catalogue; the default when any of them or the column is missing.
double CQvInfoCenter::ArtikelInfoBaseTabelGetDouble(QvLong column, double def) {
    const Catalogue* cat = CatalogueByName(Current().manufacturer);
    if (cat == nullptr) return def;
    const auto program = cat->articles.find(Current().program);
    if (program == cat->articles.end()) return def;
    const auto article = program->second.find(Current().article);
    if (article == program->second.end()) return def;
    const auto value = article->second.base.find(Qv2String(column));
    return value == article->second.base.end() ? def : value->second;
}
