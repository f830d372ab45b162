#include "tables/establishment/TableBrv_Zone.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TXiZone)

namespace {
TLX_RESOURCESTRING(TableBrv_Zone, RS_ZonePRAcademie, u"PR Académie")
TLX_RESOURCESTRING(TableBrv_Zone, RS_ZoneEtranger, u"Étranger")
TLX_RESOURCESTRING(TableBrv_Zone, RS_ZonePUSecteur, u"PU Secteur")
TLX_RESOURCESTRING(TableBrv_Zone, RS_ZonePUHorsSecteur, u"PU Hors Secteur")
TLX_RESOURCESTRING(TableBrv_Zone, RS_ZonePUAcademie, u"PU Académie")
TLX_RESOURCESTRING(TableBrv_Zone, RS_ZonePUHorsAcademie, u"PU Hors Académie")
} // namespace

TXiZone::TXiZone() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrdreLibelle = DeclarerIndex(false, {u"Ordre", u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

bool TXiZone::EstModifiable(uint32_t ANumero) {
    TArticle<TypeZone>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().OrigineCreation == OCZ_Utilisateur;
}

void TXiZone::TrouverOuCreerPredefinies(bool ARechercheSeule) {
    const std::pair<TypeOrigineCreationZone, const TChaineRessource*> predefinies[] = {
        {OCZ_Pre_PRAcademie, &RS_ZonePRAcademie}, {OCZ_Pre_Etranger, &RS_ZoneEtranger},
        {OCZ_Pre_PUSecteur, &RS_ZonePUSecteur},   {OCZ_Pre_PUHorsSecteur, &RS_ZonePUHorsSecteur},
        {OCZ_Pre_PUAcademie, &RS_ZonePUAcademie}, {OCZ_Pre_PUHorsAcademie, &RS_ZonePUHorsAcademie}};
    for (const auto& [origine, libelle] : predefinies) {
        TypeZone modele{};
        modele.Libelle = String(*libelle);
        TrouverOuCreerParOrigine(*this, IndexOrigine, IndexLibelle, modele, origine, ARechercheSeule);
    }
}
