// The completion of a collected order by the maker's rules (message 100 of the order hook) and the memory of the
// recommendations the user removed (message 510). The sound and recommendation steps are in
// SoundRecommendations.cpp.
#pragma once

#include <string>
#include <vector>

#include "host/CQvLevelOneCore.h"
#include "host/QvBase.h"

namespace zelvaro_init {

// Origin tags of the positions the hook adds: an ordinary automatic position and a recommendation.
inline constexpr char kHerkunftAutomatisch[] = "zelvaro_init_function_call";
inline constexpr char kHerkunftEmpfehlung[] = "zelvaro_init_function_call_#RECOMMENDATION";

// One automatic position of the collected order, handed to the host with the shared accessory list.
struct AutomatischePosition {
    std::string hersteller{};
    std::string programm{};
    std::string herkunft = kHerkunftAutomatisch;
    std::string artikel{};
    double menge = 1.0;
    std::string textA{};
    std::string textB{};
};
void PositionEintragen(const AutomatischePosition& position);

// The articles added during one message 100, each with the program it was booked under (the add-ons of an
// article are booked under the program of its position).
struct ZugefuegteArtikel {
    CQvVectorString artikel;
    std::vector<std::string> programme;
    void Anhaengen(const std::string& article, const std::string& program) {
        artikel.Add(article);
        programme.push_back(program);
    }
};

// Adds the article once per message: nothing when it is empty or already among the added articles.
void AddAutomaticAccessoryOnce(ZugefuegteArtikel& added, const std::string& program, const std::string& article);
// Whether the user removed the recommendation article from an order before.
bool IsRemovedAdditionalPosition(const std::string& article);
// The maker's add-on article of an article ("erp-addzuxxxx", column 1 of the first row naming it); "" when none.
std::string GetErpAddZuArticle(const std::string& article, const std::string& manufacturer);

// The value the dealer's information table gives the maker for the variable (for the installation's branch, when it
// has one): column 4 of the first row found; "" when the table or a row is missing.
std::string HaendlerWert(const std::string& variable);

// Message 100 and 510.
void AuftragVervollstaendigen();
void PositionEntfernt();

// The sound and recommendation steps (SoundRecommendations.cpp): the planned programs of the maker, the sound
// systems, the recommendations and the sound information article, and the dealer recommendation code.
CQvVectorString GeplanteProgramme();
void Klangempfehlungen(const CQvVectorString& programme, const std::string& kundengruppe, ZugefuegteArtikel& added);
void Haendlerempfehlung(const std::string& kundengruppe, ZugefuegteArtikel& added);

}  // namespace zelvaro_init
