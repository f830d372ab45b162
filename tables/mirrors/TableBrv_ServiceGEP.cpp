#include "tables/mirrors/TableBrv_ServiceGEP.h"

#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"

TLX_CLASS_IMPL(TXiServiceGEP_Base)
TLX_CLASS_IMPL(TXiServiceGEP)

TXiServiceGEP_Base::TXiServiceGEP_Base(TXiDisciplineGEP* ADisciplines, TXiEtablissementBase* AEtablissements,
                                       TXiGroupeGEP* AGroupes, TXiMatiereGEP* AMatieres, TXiModaliteGEP* AModalites,
                                       TXiProfesseurGEP* AProfesseurs)
    : FDisciplines(ADisciplines), FEtablissements(AEtablissements), FGroupes(AGroupes), FMatieres(AMatieres),
      FModalites(AModalites), FProfesseurs(AProfesseurs) {
    IndexMatiereGroupe = DeclarerIndex(false, {u"NumeroMatiere", u"GenreGroupe", u"NumeroGroupe"});
    IndexCombinaison =
        DeclarerIndex(true, {u"NumeroEtablissement", u"NumeroProfesseur", u"GenreGroupe", u"NumeroGroupe",
                             u"NumeroMatiere", u"NumeroModalite", u"ModaliteDElection"});
    IndexMatricule = DeclarerIndex(true, {u"NumeroEtablissement", u"Matricule"});
    IndexMatiereModaliteGroupe = DeclarerIndex(
        false, {u"NumeroMatiere", u"NumeroModalite", u"GenreGroupe", u"NumeroGroupe", u"ModaliteDElection"});
    IndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
    IndexGroupe = DeclarerIndex(false, {u"GenreGroupe", u"NumeroGroupe"});
    IndexModalite = DeclarerIndex(false, {u"NumeroModalite"});
    IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiServiceGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FDisciplines) DeclarerReferencement(u"NumeroDiscipline", FDisciplines, true);
    if (FEtablissements) DeclarerReferencement(u"NumeroEtablissement", FEtablissements, false);
    if (FMatieres) DeclarerReferencement(u"NumeroMatiere", FMatieres, false);
    if (FModalites) DeclarerReferencement(u"NumeroModalite", FModalites, false);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, true);
    DeclarerReferencementParGenre<TypeGenreGroupeServiceGEP>(u"NumeroGroupe", u"GenreGroupe", false);
}

uint32_t TXiServiceGEP::DisciplineDeMatiere(uint32_t AMatiere) {
    TypeServiceGEP cle{};
    cle.NumeroMatiere = AMatiere;
    const uint32_t premier = IndexMatiereGroupe->ChercherPremier(cle, 1);
    return premier == 0 ? 0 : GetArticleExistant(premier)->Contenu().NumeroDiscipline;
}

void TXiServiceGEP::ServicesDuGenre(TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe,
                                    TypeListeCardinal& AServices) {
    auto p = GetEnumerator();
    while (p.Suivant()) {
        const TypeServiceGEP& s = p.Article();
        if ((s.GenreGroupe == EstUnGroupeGEP) == (AGenre == EstUnGroupeGEP) && s.NumeroGroupe == AGroupe)
            AServices.Append(p.Numero());
    }
}
