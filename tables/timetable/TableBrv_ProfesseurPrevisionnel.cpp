#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"

TLX_CLASS_IMPL(TXiProfesseurPrevisionnel_Base)
TLX_CLASS_IMPL(TXiProfesseurPrevisionnel)

TXiProfesseurPrevisionnel_Base::TXiProfesseurPrevisionnel_Base(
    TXiAlignementMatierePrevisionnel* AAlignementsMatiere, TXiDiscipline* ADisciplines,
    TXiProfesseur* AProfesseurs)
    : FAlignementsMatiere(AAlignementsMatiere), FDisciplines(ADisciplines), FProfesseurs(AProfesseurs) {
    IndexDesactiveAlignement = DeclarerIndex(false, {u"!Desactive", u"NumeroAlignementMatiere"});
    IndexAlignement = DeclarerIndex(false, {u"NumeroAlignementMatiere"});
    IndexSouhaiteProposeAlignement =
        DeclarerIndex(false, {u"NumeroProfSouhaite", u"NumeroProfPropose", u"NumeroAlignementMatiere"});
    IndexProposeSouhaiteAlignement =
        DeclarerIndex(false, {u"NumeroProfPropose", u"NumeroProfSouhaite", u"NumeroAlignementMatiere"});
    IndexDisciplineSouhaitePropose =
        DeclarerIndex(false, {u"NumeroDiscipline", u"NumeroProfSouhaite", u"NumeroProfPropose"});
    IndexEtatRattache = DeclarerIndex(false, {u"EtatService", u"EstRattache"});
}

void TXiProfesseurPrevisionnel_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FAlignementsMatiere) DeclarerReferencement(u"NumeroAlignementMatiere", FAlignementsMatiere, true);
    if (FDisciplines) DeclarerReferencement(u"NumeroDiscipline", FDisciplines, true);
    if (!FProfesseurs) return;
    DeclarerReferencement(u"NumeroProfPropose", FProfesseurs, true);
    DeclarerReferencement(u"NumeroProfSouhaite", FProfesseurs, true);
}

uint32_t TXiProfesseurPrevisionnel::NumeroAlignementMatiereDuProfesseurPrev(uint32_t AProfesseurPrev) const {
    TArticle<TypeProfesseurPrevisionnel>* article;
    return TryGetArticle(AProfesseurPrev, article) ? article->Contenu().NumeroAlignementMatiere : 0;
}

uint32_t TXiProfesseurPrevisionnel::NumeroMatiereDuProfesseurPrev(uint32_t AProfesseurPrev) const {
    TArticle<TypeAlignementMatierePrevisionnel>* alignement;
    if (!FAlignementsMatiere || !FAlignementsMatiere->TryGetArticle(
                                    NumeroAlignementMatiereDuProfesseurPrev(AProfesseurPrev), alignement))
        return 0;
    return alignement->Contenu().NumeroMatiere;
}

void TXiProfesseurPrevisionnel::ReinitialiserRepartition(TypeProfesseurPrevisionnel& ARecord) {
    ARecord.EtatService = NonAttribue;
    ARecord.CauseEchec = ceInconnu;
    ARecord.EstRattache = false;
}
