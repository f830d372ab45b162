#include "tables/questionnaires/TableBrv_Questionnaire.h"

#include "data/valuetypes/EnumerationsMessages.h"
#include "foundation/rtl/Format.h"
#include "tables/establishment/CheminFichierExterne.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TXiQuestionnaire_Base)
TLX_CLASS_IMPL(TXiQuestionnaire)

TXiQuestionnaire_Base::TXiQuestionnaire_Base(TXiFichierExterne* AFichiersExternes, TXiPersonnel* APersonnels,
                                             TXiProfesseur* AProfesseurs)
    : FFichiersExternes(AFichiersExternes), FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
    IndexProprietaireLibelle = DeclarerIndex(true, {u"GenreProprietaire", u"NumeroProprietaire", u"Libelle"});
    IndexFichierExterne = DeclarerIndex(false, {u"NumeroFichierExterne"});
}

void TXiQuestionnaire_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FFichiersExternes) DeclarerReferencement(u"NumeroFichierExterne", FFichiersExternes, false);
    DeclarerReferencementParGenre<TypeGenreProprietaireQuestionnaire>(u"NumeroProprietaire",
                                                                      u"GenreProprietaire", false);
}

void TXiQuestionnaire::RemplirArticleDefaut(TypeQuestionnaire& ARecord) {
    TXiQuestionnaire_Base::RemplirArticleDefaut(ARecord);
    ARecord.DateDeCreation = Now();
    ARecord.DateDePublication = 0;
    ARecord.DureeEnLigne = TypeDuree();
    ARecord.DureeMaxReponse = TypeDuree();
    ARecord.ModeFonctionnement = MQZ_Sommatif;
    ARecord.Pagination = PQZ_ListeHorizontale;
    ARecord.FormatIndiceReponse = FIR_IndiceChiffre;
    ARecord.AccesFeedback = FBQ_Immediat;
    ARecord.NombreExosSoumis = TousLesExos;
    ARecord.Solutions.Clear();
    ARecord.GenreProprietaire = GPQ_Professeur;
}

String TXiQuestionnaire::NomDossierProprietaire(TypeGenreProprietaireQuestionnaire AGenre,
                                                uint32_t AProprietaire) const {
    switch (OrdinalDEnumere(int64_t(AGenre), TypeInfo<TypeGenreProprietaireQuestionnaire>())) {
    case GPQ_Professeur:
        if (!FProfesseurs) throw EExceptionArticleInexistant(this, AProprietaire);
        return Format(u"prof%d%s", int64_t(FProfesseurs->GetArticleExistant(AProprietaire)->Contenu().Ident),
                      String(u"\\"));
    default:
        if (!FPersonnels) throw EExceptionArticleInexistant(this, AProprietaire);
        return Format(u"perso%d%s", int64_t(FPersonnels->GetArticleExistant(AProprietaire)->Contenu().Ident),
                      String(u"\\"));
    }
}

String TXiQuestionnaire::NomFichierQuestionnaire(TypeGenreProprietaireQuestionnaire AGenre,
                                                 uint32_t AProprietaire, const String& ALibelle) const {
    return NomRelatifFichierExterneNormalise(NomDossierProprietaire(AGenre, AProprietaire) + ALibelle +
                                             u".xml");
}

std::vector<uint32_t>
TXiQuestionnaire::NumerosQuestionnairesDuProprietaire(TypeGenreProprietaireQuestionnaire AGenre,
                                                      uint32_t AProprietaire) {
    TypeQuestionnaire cle{};
    cle.GenreProprietaire = AGenre;
    cle.NumeroProprietaire = AProprietaire;
    return IndexProprietaireLibelle->NumerosCorrespondants(cle, 2);
}

uint32_t TXiQuestionnaire::QuestionnaireDeLibelle(TypeGenreProprietaireQuestionnaire AGenre,
                                                  uint32_t AProprietaire, const String& ALibelle) {
    TypeQuestionnaire cle{};
    cle.GenreProprietaire = AGenre;
    cle.NumeroProprietaire = AProprietaire;
    cle.Libelle = ALibelle;
    return IndexProprietaireLibelle->Chercher(cle, 3);
}

std::vector<uint32_t> TXiQuestionnaire::NumerosQuestionnairesDuFichier(uint32_t AFichierExterne) {
    return NumerosParChamp(IndexFichierExterne, &TypeQuestionnaire::NumeroFichierExterne, AFichierExterne);
}

double TXiQuestionnaire::NoteDuQuestionnaire(uint32_t, const TypeXMLCompresse&) {
    return 0;
}
