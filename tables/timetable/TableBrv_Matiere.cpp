#include "tables/timetable/TableBrv_Matiere.h"

#include "data/settings/ParametresBrv_Previsionnel.h"
#include "tables/pattern/NumerosReserves.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

TLX_CLASS_IMPL(TXiMatiere_Base)
TLX_CLASS_IMPL(TXiMatiere)

TXiMatiere_Base::TXiMatiere_Base(TParametresPrevisionnel* APrevisionnel, TXiDiscipline* ADisciplines,
                                 TXiMetaMatiere* AMetaMatieres)
    : FPrevisionnel(APrevisionnel), FDisciplines(ADisciplines), FMetaMatieres(AMetaMatieres) {
    IndexLibelleCode = DeclarerIndex(true, {u"Libelle", u"Code"});
    IndexCode = DeclarerIndex(false, {u"Code"});
    IndexCouleur = DeclarerIndex(false, {u"CouleurMatiere"});
    IndexExtraite = DeclarerIndex(false, {u"!EstExtraite"});
    IndexMetaMatiere = DeclarerIndex(false, {u"NumeroMetaMatiere"});
    IndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
}

void TXiMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FDisciplines) DeclarerReferencement(u"NumeroDiscipline", FDisciplines, true);
    if (FMetaMatieres) DeclarerReferencement(u"NumeroMetaMatiere", FMetaMatieres, true);
}

TXiMatiere::TXiMatiere(TParametresPrevisionnel* APrevisionnel, TXiDiscipline* ADisciplines,
                       TXiMetaMatiere* AMetaMatieres)
    : TXiMatiere_Base(APrevisionnel, ADisciplines, AMetaMatieres) {
    SuivreNumerosReserves(this, {&FNumeroMatiereVide});
}

void TXiMatiere::RemplirArticleDefaut(TypeMatiere& ARecord) {
    TXiMatiere_Base::RemplirArticleDefaut(ARecord);
    ARecord.CouleurMatiere = CouleurParDefaut;
    ARecord.EffectifParGroupe = FPrevisionnel ? FPrevisionnel->Valeurs().NombreElevesParGroupeParDefaut : 0;
}

void TXiMatiere::Vider() {
    TXiMatiere_Base::Vider();
    FNumeroMatiereVide = 0;
}

uint32_t TXiMatiere::TrouverOuCreerMatiereVide(bool ARechercheSeule) {
    uint32_t numero = ChercherParLibelleEtCode(String(), String());
    if (numero == 0 && !ARechercheSeule) {
        TypeMatiere matiere;
        RemplirArticleDefaut(matiere);
        numero = CreerArticle(matiere);
    }
    OuvrirNiveauSiDemande();
    FNumeroMatiereVide = numero;
    return numero;
}

uint32_t TXiMatiere::ChercherParLibelleEtCode(const String& ALibelle, const String& ACode) {
    TypeMatiere cle{};
    cle.Libelle = ALibelle;
    cle.Code = ACode;
    return IndexLibelleCode->Chercher(cle);
}

std::vector<uint32_t> TXiMatiere::NumerosMatieresDeLaDiscipline(uint32_t ADiscipline) {
    TypeMatiere cle{};
    cle.NumeroDiscipline = ADiscipline;
    return IndexDiscipline->NumerosCorrespondants(cle);
}

std::vector<uint32_t> TXiMatiere::NumerosMatieresDeLaMetaMatiere(uint32_t AMetaMatiere) {
    TypeMatiere cle{};
    cle.NumeroMetaMatiere = AMetaMatiere;
    return IndexMetaMatiere->NumerosCorrespondants(cle);
}

String TXiMatiere::GetCode(uint32_t AMatiere) const {
    TArticle<TypeMatiere>* article;
    return TryGetArticle(AMatiere, article) ? article->Contenu().Code : String();
}

String TXiMatiere::GetLibelle(uint32_t AMatiere) const {
    TArticle<TypeMatiere>* article;
    return TryGetArticle(AMatiere, article) ? article->Contenu().Libelle : String();
}

uint32_t TXiMatiere::GetNumeroMetaMatiere(uint32_t AMatiere) const {
    TArticle<TypeMatiere>* article;
    return TryGetArticle(AMatiere, article) ? article->Contenu().NumeroMetaMatiere : 0;
}

bool TXiMatiere::GetEstLVE(uint32_t AMatiere) const {
    TArticle<TypeMatiere>* article;
    return TryGetArticle(AMatiere, article) && article->Contenu().EstLVE;
}

bool TXiMatiere::EstMatiereLV1(uint32_t AMatiere) {
    const uint32_t groupe = GetNumeroMetaMatiere(AMatiere);
    return groupe != 0 && FMetaMatieres && FMetaMatieres->EstLV1(groupe);
}
