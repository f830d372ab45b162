#include "engine/resources/WinDuree.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "data/valuetypes/OutilDuree.h"
#include "engine/foundations/BaseMoteur.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/text/ChainesRessources.h"
#include "queries/schema/BaseXiBrv.h"

char16_t CaractereHeure = u'h';
String TexteAbreviationMinute = u"mn";

TLX_RESOURCESTRING(WinDuree, RS_AbreviationHeure, u"h")
TLX_RESOURCESTRING(Chaines_Tlx, RS_WinConstAbreviationMinute, u"mn")

namespace {

// Arrondi au multiple: down (1), at least one place of a positive duration (8).
constexpr uint8_t ArrondiPlacesDeHeures = 9;

} // namespace

void ChargerAbreviationsDuree() {
    const String heure = RS_AbreviationHeure;
    if (!heure.empty()) CaractereHeure = heure[0];
    TexteAbreviationMinute = RS_WinConstAbreviationMinute;
}

int32_t NombrePlacesDoubleDeHeures(int32_t ANumeroBase, double AHeures) {
    TBaseXiBrv* base = BaseXiMoteurDeNumero(ANumeroBase);
    ComPtr<IOutilDuree> outil = ExtensionDe<IOutilDuree>();
    if (base == nullptr || !outil) return 0;
    const TParametresGrille* grille = base->ParametresGrille();
    TypeDuree arrondie;
    outil->ArrondirAuMultiple(DureeDepuisReelSurEntier(AHeures, 24), grille->DureePlace(), arrondie,
                              ArrondiPlacesDeHeures);
    return 2 * int32_t(grille->NombrePlacesDansDuree(arrondie));
}
