#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"

TLX_CLASS_IMPL(TXiRelationAbsenceRessourceProf_Base)
TLX_CLASS_IMPL(TXiRelationAbsenceRessourceProf)

TXiRelationAbsenceRessourceProf_Base::TXiRelationAbsenceRessourceProf_Base(TXiAbsenceRessource* AAbsences,
                                                                           TXiProfesseur* AProfesseurs)
    : FAbsences(AAbsences), FProfesseurs(AProfesseurs) {
    IndexAbsenceProf = DeclarerIndex(true, {u"NumeroAbsenceRessource", u"NumeroProf"});
    IndexProfAbsence = DeclarerIndex(false, {u"NumeroProf", u"NumeroAbsenceRessource"});
}

void TXiRelationAbsenceRessourceProf_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FAbsences) DeclarerReferencement(u"NumeroAbsenceRessource", FAbsences, false);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProf", FProfesseurs, false);
}

uint32_t TXiRelationAbsenceRessourceProf_Base::ChercherRelationAccompagnateur(uint32_t AAbsence,
                                                                              uint32_t AProfesseur) {
    TypeRelationAbsenceRessourceProf cle{};
    cle.NumeroAbsenceRessource = AAbsence;
    cle.NumeroProf = AProfesseur;
    return IndexAbsenceProf->Chercher(cle);
}

std::vector<uint32_t> TXiRelationAbsenceRessourceProf_Base::AccompagnateursDeLAbsence(uint32_t AAbsence) {
    std::vector<uint32_t> professeurs;
    if (!FAbsences) return professeurs;
    const TypeGenreRessource genre = FAbsences->GetArticleExistant(AAbsence)->Contenu().GenreRessource;
    if (genre != Groupe && genre != Classe && genre != PartieDivision) return professeurs;
    for (uint32_t relation : NumerosRelationsDeLAbsence(AAbsence))
        professeurs.push_back(GetArticleExistant(relation)->Contenu().NumeroProf);
    return professeurs;
}
