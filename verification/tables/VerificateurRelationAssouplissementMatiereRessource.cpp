#include "verification/tables/VerificateurRelationAssouplissementMatiereRessource.h"

#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "queries/schema/BaseXiBrv.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationAssouplissementMatiereRessource_Base)
TLX_CLASS_IMPL(TVerificateurRelationAssouplissementMatiereRessource)
TLX_CLASS_IMPL(TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource)
TLX_CLASS_IMPL(TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationAssouplissementMatiereRessource, TXiRelationAssouplissementMatiereRessource)

void TVerificateurRelationAssouplissementMatiereRessource_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroRessource", u"NumeroMatiere"});
}

void TVerificateurRelationAssouplissementMatiereRessource::AjouterVerificateurs() {
    TVerificateurRelationAssouplissementMatiereRessource_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource);
    AjouterVerificationArticle(new TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource);
}

namespace verificateur_relation_assouplissement {

// The blank resource each resource table keeps; teachers keep none.
uint32_t RessourceVide(TBaseXiBrv* ABase, TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Groupe: return ABase->XiGroupe()->NumeroGroupeVide();
    case TypeGenreRessource::Classe: return ABase->XiClasse()->NumeroClasseVide();
    case TypeGenreRessource::PartieDivision: return ABase->XiPartieDeClasse()->NumeroPartieVide();
    case TypeGenreRessource::Salle: return ABase->XiSalle()->NumeroSalleVide();
    default: return 0;
    }
}

} // namespace verificateur_relation_assouplissement

void TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource::Tester(uint32_t ANumeroArticle,
                                                                                 TOptionsVerificationArticle&,
                                                                                 ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    if (ANumeroArticle == base->XiRelationAssouplissementMatiereRessource()->NumeroRelationVide()) return;
    const auto r = Article<TypeRelationAssouplissementMatiereRessource>(ANumeroArticle);
    const uint32_t vide = verificateur_relation_assouplissement::RessourceVide(base, r.GenreRessource);
    if (vide != 0 && r.NumeroRessource == vide)
        AResultat = new TErreur(u"NumeroRessource incorrect pour la RelationAssouplissementMatiereRessource numéro " +
                                IntToStr(int32_t(ANumeroArticle)));
}

void TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource::Tester(uint32_t ANumeroArticle,
                                                                               TOptionsVerificationArticle&,
                                                                               ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    if (ANumeroArticle == base->XiRelationAssouplissementMatiereRessource()->NumeroRelationVide()) return;
    const uint32_t vide = base->XiMatiere()->NumeroMatiereVide();
    if (vide != 0 && Article<TypeRelationAssouplissementMatiereRessource>(ANumeroArticle).NumeroMatiere == vide)
        AResultat = new TErreur(u"NumeroMatiere incorrect pour la RelationAssouplissementMatiereRessource numéro " +
                                IntToStr(int32_t(ANumeroArticle)));
}
