#include "tables/timetable/TableBrv_LibelleCours.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TXiLibelleCours_Base)
TLX_CLASS_IMPL(TXiLibelleCours)

namespace {
TLX_RESOURCESTRING(TableBrv_LibelleCours, RS_LibelleCoursGeneral, u"Cours général")
TLX_RESOURCESTRING(TableBrv_LibelleCours, RS_LibelleCoursTD, u"Travaux dirigés")
TLX_RESOURCESTRING(TableBrv_LibelleCours, RS_LibelleCoursTP, u"Travaux pratiques")
} // namespace

TXiLibelleCours_Base::TXiLibelleCours_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

bool TXiLibelleCours::EstModifiable(uint32_t ANumero) {
    TArticle<TypeLibelleCours>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().OrigineCreation == OCLC_Utilisateur;
}

uint32_t TXiLibelleCours::LibellePredefini(TypeOrigineCreationLibelleCours AOrigine) {
    return AOrigine == OCLC_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}

void TXiLibelleCours::TrouverOuCreerPredefinis(bool ARechercheSeule) {
    const std::pair<TypeOrigineCreationLibelleCours, const TChaineRessource*> predefinis[] = {
        {OCLC_Pre_General, &RS_LibelleCoursGeneral},
        {OCLC_Pre_TD, &RS_LibelleCoursTD},
        {OCLC_Pre_TP, &RS_LibelleCoursTP}};
    for (const auto& [origine, libelle] : predefinis) {
        TypeLibelleCours modele{0, OCLC_Utilisateur, String(*libelle)};
        // A refused label leaves the next ones to be made.
        try {
            TrouverOuCreerParOrigine(*this, IndexOrigine, IndexLibelle, modele, origine, ARechercheSeule);
        } catch (const Exception&) {
        }
    }
}
