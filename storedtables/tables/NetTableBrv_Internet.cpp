#include "storedtables/tables/NetTableBrv_Internet.h"
#include "storedtables/tables/NetTableBrv_LecturesVrtAnciennes.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/web/TableBrv_DocJointEtablissement.h"

TLX_CLASS_IMPL(TNetInternetCategorie)
TLX_CLASS_IMPL(TNetInternetCategorieVRTAvantBrivel)
TLX_CLASS_IMPL(TNetInternetInfosDiverses)
TLX_CLASS_IMPL(TNetInternetInfosDiversesVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetInternetInfosDiversesBrivelAvant21_0_0)
TLX_CLASS_IMPL(TNetInternetEnumere)
TLX_CLASS_IMPL(TNetInternetEnumereBrvAvant2000)
TLX_CLASS_IMPL(TNetInternetListeReponse)
TLX_CLASS_IMPL(TNetInternetListeReponseBrvAvant2000)
TLX_CLASS_IMPL(TNetInternetReponseQuest)
TLX_CLASS_IMPL(TNetInternetReponseQuestVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetInternetEvenement)
TLX_CLASS_IMPL(TNetInternetEvenementBrvAvant2000)
TLX_CLASS_IMPL(TNetInternetEvenementAvant21_0_0)
TLX_CLASS_IMPL(TNetInternetRepas)
TLX_CLASS_IMPL(TNetInternetRepasBrvAvant2000)
TLX_CLASS_IMPL(TNetInternetAliment)
TLX_CLASS_IMPL(TNetInternetAlimentBrvAvant2000)
TLX_CLASS_IMPL(TNetInternetRelationRepasAliment)
TLX_CLASS_IMPL(TNetInternetRelationActualitePublic)
TLX_CLASS_IMPL(TNetInternetRelationActualitePublicVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetInternetRelationEvenementPublic)
TLX_CLASS_IMPL(TNetInternetRelationEvenementPublicVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetInternetRelationActualiteDocJointEtablissement)
TLX_CLASS_IMPL(TNetInternetRelationEvenementDocJointEtablissement)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxInternetCategorie)

namespace {

constexpr const char16_t* SIndividuInexistantInternet = u"Individu inexistant";

template <class T>
uint32_t LireInternet(TNetXi* ANet, uint32_t AIdent, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, AObligatoire, AErreur);
}
template <class T>
uint32_t EcrireInternet(TNetXi* ANet, uint32_t ANumero, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, AObligatoire, AErreur);
}

// The author of an event (kinds 1 to 3) or of a news item (kinds 2 and 3); the administration
// (kind 0) is nobody, without error.
TXiClientServeur_* TableIndividuInternet(TNetXi* ANet, TypeGenreIndividu AGenre, bool AEvenement) {
    switch (AGenre) {
    case tGI_Inspecteur:
        return AEvenement ? TableDeBase<TXiInspecteurPedagogique>(ANet) : nullptr;
    case tGI_Personnel:
        return TableDeBase<TXiPersonnel>(ANet);
    case tGI_Professeur:
        return TableDeBase<TXiProfesseur>(ANet);
    default:
        return nullptr;
    }
}
bool IndividuAdmisInternet(TypeGenreIndividu AGenre, bool AEvenement) {
    return AGenre == tGI_Personnel || AGenre == tGI_Professeur || (AEvenement && AGenre == tGI_Inspecteur);
}

uint32_t LireIndividuInternet(TNetXi* ANet, TypeGenreIndividu AGenre, uint32_t AIdent, bool AEvenement,
                              ComPtr<IResultat>& AErreur) {
    if (AGenre == tGI_Administratif) return 0;
    if (IndividuAdmisInternet(AGenre, AEvenement))
        return LireReference(ANet, TableIndividuInternet(ANet, AGenre, AEvenement), AIdent, true, AErreur);
    ErreurDeserialisationNet(ANet, AErreur, SIndividuInexistantInternet);
    return 0;
}
uint32_t EcrireIndividuInternet(TNetXi* ANet, TypeGenreIndividu AGenre, uint32_t ANumero, bool AEvenement,
                                ComPtr<IResultat>& AErreur) {
    if (AGenre == tGI_Administratif) return 0;
    if (IndividuAdmisInternet(AGenre, AEvenement))
        return EcrireReference(ANet, TableIndividuInternet(ANet, AGenre, AEvenement), ANumero, true, AErreur);
    ErreurSerialisationNet(ANet, AErreur, SIndividuInexistantInternet);
    return 0;
}

// The audience's table by its kind; events have no parents, pupils nor supervisors (nil then,
// and for a kind beyond the enumeration: no reference, no error).
TXiClientServeur_* TablePublicInternet(TNetXi* ANet, TypeGenreInternetPublic AGenre, bool AEvenement) {
    switch (AGenre) {
    case InternetPublic_Classe:
        return TableDeBase<TXiClasse>(ANet);
    case InternetPublic_Groupe:
        return TableDeBase<TXiGroupe>(ANet);
    case InternetPublic_Professeur:
        return TableDeBase<TXiProfesseur>(ANet);
    case InternetPublic_Parent:
        return AEvenement ? nullptr : TableDeBase<TXiResponsable>(ANet);
    case InternetPublic_Eleve:
        return AEvenement ? nullptr : TableDeBase<TXiEleve>(ANet);
    case InternetPublic_MaitreDeStage:
        return AEvenement ? nullptr : TableDeBase<TXiMaitreDeStage>(ANet);
    case InternetPublic_Inspecteur:
        return TableDeBase<TXiInspecteurPedagogique>(ANet);
    case InternetPublic_Personnel:
        return TableDeBase<TXiPersonnel>(ANet);
    default:
        return nullptr;
    }
}
uint32_t LirePublicInternet(TNetXi* ANet, TypeGenreInternetPublic AGenre, uint32_t AIdent, bool AEvenement,
                            ComPtr<IResultat>& AErreur) {
    TXiClientServeur_* table = TablePublicInternet(ANet, AGenre, AEvenement);
    return table ? LireReference(ANet, table, AIdent, true, AErreur) : 0;
}
uint32_t EcrirePublicInternet(TNetXi* ANet, TypeGenreInternetPublic AGenre, uint32_t ANumero, bool AEvenement,
                              ComPtr<IResultat>& AErreur) {
    TXiClientServeur_* table = TablePublicInternet(ANet, AGenre, AEvenement);
    return table ? EcrireReference(ANet, table, ANumero, true, AErreur) : 0;
}
// Older marks-product audiences named staff and inspectors by their old agents' idents.
uint32_t LirePublicInternetVRTAvant12(TNetXi* ANet, TypeGenreInternetPublic AGenre, uint32_t AIdent,
                                      bool AEvenement, ComPtr<IResultat>& AErreur) {
    if (AGenre == InternetPublic_Inspecteur)
        AIdent = TranslaterLecture(ANet, u"AgentVrtEnInspecteurPedagogique", AIdent);
    else if (AGenre == InternetPublic_Personnel)
        AIdent = TranslaterLecture(ANet, u"AgentVrtEnPersonnel", AIdent);
    return LirePublicInternet(ANet, AGenre, AIdent, AEvenement, AErreur);
}

// Older categories stored their default name: the origin of the predefined one it names.
TypeOrigineCreationInternetCategorie OrigineDeNomParDefaut(const String& ANom) {
    const int32_t rang = ANom.empty() ? -1 : RangLibelle(ANom, {u"Sorties", u"Sports", u"Arts", u"Divers"});
    return TypeOrigineCreationInternetCategorie(rang + 1);
}

template <class TypeNet>
void InfosVersArticle(TNetXi* ANet, const TypeNet& AStocke, TypeInternetInfosDiverses& AArticle,
                      ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroCategorie = LireInternet<TXiInternetCategorie>(ANet, AStocke.IdentCategorie, true, AErreur);
    AArticle.NumeroEnumere = LireInternet<TXiInternetEnumere>(ANet, AStocke.IdentEnumere, false, AErreur);
    AArticle.Titre = TexteStocke(AStocke.Titre);
    AArticle.TitreQuestion = TexteStocke(AStocke.TitreQuestion);
    AArticle.Signataire = TexteStocke(AStocke.Signataire);
    AArticle.GenreReponse = TypeGenreReponseInternetInfosDiverses(uint8_t(AStocke.GenreReponse));
    AArticle.DateCreation = AStocke.DateCreation;
    AArticle.DateDePublicationDebut = AStocke.DateDePublicationDebut;
    AArticle.DateDePublicationFin = AStocke.DateDePublicationFin;
    AArticle.InfoPubliee = AStocke.InfoPubliee;
    AArticle.TailleReponse = AStocke.TailleReponse;
    AArticle.ListePublics = AStocke.ListePublics;
    AArticle.GenreIndividu = tGI_Administratif;
    AArticle.NumeroIndividu = 0;
}

template <class TypeNet>
void EvenementVersArticle(const TypeNet& AStocke, TypeInternetEvenement& AArticle) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Titre = TexteStocke(AStocke.Titre);
    AArticle.DateDeDebut = AStocke.DateDeDebut;
    AArticle.DateDeFin = AStocke.DateDeFin;
    AArticle.HeureDeDebut = AStocke.HeureDeDebut;
    AArticle.HeureDeFin = AStocke.HeureDeFin;
    AArticle.SansHoraire = AStocke.SansHoraire;
    AArticle.Couleur = TColor(AStocke.Couleur);
    AArticle.Commentaire = TexteStocke(AStocke.Commentaire);
    AArticle.Publie = AStocke.Publie;
    AArticle.Genre = AStocke.Genre;
    AArticle.IdentTlxSession = AStocke.IdentTlxSession;
    AArticle.ListePublics = AStocke.ListePublics;
    AArticle.GenreIndividu = tGI_Administratif;
    AArticle.NumeroIndividu = 0;
    AArticle.Verrouille = false;
}

} // namespace

// Categories ------------------------------------------------------------------------------------

void TNetInternetCategorie::StockeVersArticle(const TypeNetInternetCategorie& AStocke, TypeInternetCategorie& AArticle,
                                              uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Nom = AStocke.Nom;
    AArticle.AvecReponse = AStocke.AvecReponse;
    AArticle.Publiee = AStocke.Publiee;
    AArticle.NumeroFichierExterne = LireInternet<TXiFichierExterne>(Net(), AStocke.IdentFichierExterne, false, AErreur);
}

void TNetInternetCategorie::ArticleVersStocke(const TypeInternetCategorie& AArticle, TypeNetInternetCategorie& AStocke,
                                              uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.OrigineCreation = AArticle.OrigineCreation;
    AStocke.Nom = AArticle.Nom;
    AStocke.AvecReponse = AArticle.AvecReponse;
    AStocke.Publiee = AArticle.Publiee;
    AStocke.IdentFichierExterne = EcrireInternet<TXiFichierExterne>(Net(), AArticle.NumeroFichierExterne, false, AErreur);
}

void TNetInternetCategorieVRTAvantBrivel::StockeVersArticle(const TypeNetInternetCategorieVRTAvantBrivel& AStocke,
                                                            TypeInternetCategorie& AArticle, uint8_t,
                                                            ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.OrigineCreation = OrigineDeNomParDefaut(TexteStocke(AStocke.NomParDefaut));
    AArticle.AvecReponse = AStocke.AvecReponse;
    AArticle.Publiee = AStocke.Publiee;
    AArticle.NumeroFichierExterne = LireInternet<TXiFichierExterne>(Net(), AStocke.IdentFichierExterne, false, AErreur);
}

// News items ------------------------------------------------------------------------------------

void TNetInternetInfosDiverses::StockeVersArticle(const TypeNetInternetInfosDiverses& AStocke,
                                                  TypeInternetInfosDiverses& AArticle, uint8_t,
                                                  ComPtr<IResultat>& AErreur) {
    InfosVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.TexteQuestion = AStocke.TexteQuestion;
    AArticle.GenreIndividu = AStocke.GenreIndividu;
    AArticle.NumeroIndividu = LireIndividuInternet(Net(), AStocke.GenreIndividu, AStocke.IdentIndividu, false, AErreur);
}

void TNetInternetInfosDiverses::ArticleVersStocke(const TypeInternetInfosDiverses& AArticle,
                                                  TypeNetInternetInfosDiverses& AStocke, uint8_t, uint32_t,
                                                  ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentCategorie = EcrireInternet<TXiInternetCategorie>(Net(), AArticle.NumeroCategorie, true, AErreur);
    AStocke.IdentEnumere = EcrireInternet<TXiInternetEnumere>(Net(), AArticle.NumeroEnumere, false, AErreur);
    AStocke.Titre = AArticle.Titre;
    AStocke.TitreQuestion = AArticle.TitreQuestion;
    AStocke.Signataire = AArticle.Signataire;
    AStocke.GenreReponse = uint32_t(AArticle.GenreReponse);
    AStocke.DateCreation = AArticle.DateCreation;
    AStocke.DateDePublicationDebut = AArticle.DateDePublicationDebut;
    AStocke.DateDePublicationFin = AArticle.DateDePublicationFin;
    AStocke.InfoPubliee = AArticle.InfoPubliee;
    AStocke.TexteQuestion = AArticle.TexteQuestion;
    AStocke.TailleReponse = AArticle.TailleReponse;
    AStocke.ListePublics = AArticle.ListePublics;
    AStocke.GenreIndividu = AArticle.GenreIndividu;
    AStocke.IdentIndividu = EcrireIndividuInternet(Net(), AArticle.GenreIndividu, AArticle.NumeroIndividu, false, AErreur);
}

void TNetInternetInfosDiversesVRTAvant12_0_0::StockeVersArticle(const TypeNetInternetInfosDiversesVRTAvant12_0_0& AStocke,
                                                                TypeInternetInfosDiverses& AArticle, uint8_t,
                                                                ComPtr<IResultat>& AErreur) {
    InfosVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.TexteQuestion = LireTexteVrtAvant1200(Net(), AStocke.IdentTexteQuestion, AErreur);
}

void TNetInternetInfosDiversesBrivelAvant21_0_0::StockeVersArticle(
    const TypeNetInternetInfosDiversesBrivelAvant21_0_0& AStocke, TypeInternetInfosDiverses& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    InfosVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.TexteQuestion = AStocke.TexteQuestion;
}

// Answer lists ----------------------------------------------------------------------------------

namespace {

// Today's layouts and the older ones differ in their texts only.
template <class TypeNet>
void EnumereVersArticle(const TypeNet& AStocke, TypeInternetEnumere& AArticle) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.ChoixMultiple = AStocke.ChoixMultiple;
}
template <class TypeNet>
void ListeReponseVersArticle(TNetXi* ANet, const TypeNet& AStocke, TypeInternetListeReponse& AArticle,
                             ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEnumere = LireInternet<TXiInternetEnumere>(ANet, AStocke.IdentEnumere, true, AErreur);
    AArticle.RangAffiche = AStocke.RangAffiche;
    AArticle.Texte = TexteStocke(AStocke.Texte);
}
template <class TypeNet>
void RepasVersArticle(const TypeNet& AStocke, TypeInternetRepas& AArticle) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Date = AStocke.Date;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.Publie = AStocke.Publie;
}
template <class TypeNet>
void AlimentVersArticle(const TypeNet& AStocke, TypeInternetAliment& AArticle) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.Plat = AStocke.Plat;
}

} // namespace

void TNetInternetEnumere::StockeVersArticle(const TypeNetInternetEnumere& AStocke, TypeInternetEnumere& AArticle,
                                            uint8_t, ComPtr<IResultat>&) {
    EnumereVersArticle(AStocke, AArticle);
}
void TNetInternetEnumere::ArticleVersStocke(const TypeInternetEnumere& AArticle, TypeNetInternetEnumere& AStocke,
                                            uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.ChoixMultiple = AArticle.ChoixMultiple;
}
void TNetInternetEnumereBrvAvant2000::StockeVersArticle(const TypeNetInternetEnumereBrvAvant2000& AStocke,
                                                        TypeInternetEnumere& AArticle, uint8_t, ComPtr<IResultat>&) {
    EnumereVersArticle(AStocke, AArticle);
}

void TNetInternetListeReponse::StockeVersArticle(const TypeNetInternetListeReponse& AStocke,
                                                 TypeInternetListeReponse& AArticle, uint8_t,
                                                 ComPtr<IResultat>& AErreur) {
    ListeReponseVersArticle(Net(), AStocke, AArticle, AErreur);
}
void TNetInternetListeReponse::ArticleVersStocke(const TypeInternetListeReponse& AArticle,
                                                 TypeNetInternetListeReponse& AStocke, uint8_t, uint32_t,
                                                 ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEnumere = EcrireInternet<TXiInternetEnumere>(Net(), AArticle.NumeroEnumere, true, AErreur);
    AStocke.RangAffiche = AArticle.RangAffiche;
    AStocke.Texte = AArticle.Texte;
}
void TNetInternetListeReponseBrvAvant2000::StockeVersArticle(const TypeNetInternetListeReponseBrvAvant2000& AStocke,
                                                             TypeInternetListeReponse& AArticle, uint8_t,
                                                             ComPtr<IResultat>& AErreur) {
    ListeReponseVersArticle(Net(), AStocke, AArticle, AErreur);
}

// Answers received -----------------------------------------------------------------------------

namespace {

template <class TypeNet>
void ReponseVersArticle(TNetXi* ANet, const TypeNet& AStocke, TypeInternetReponseQuest& AArticle,
                        ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroInternetInfosDiverses =
        LireInternet<TXiInternetInfosDiverses>(ANet, AStocke.IdentInternetInfosDiverses, true, AErreur);
    AArticle.NumeroEleve = LireInternet<TXiEleve>(ANet, AStocke.IdentEleve, true, AErreur);
    AArticle.DateReponse = AStocke.DateReponse;
    AArticle.ReponseEnumere = AStocke.ReponseEnumere;
    AArticle.ReponseSurInternet = AStocke.ReponseSurInternet;
}

} // namespace

void TNetInternetReponseQuest::StockeVersArticle(const TypeNetInternetReponseQuest& AStocke,
                                                 TypeInternetReponseQuest& AArticle, uint8_t,
                                                 ComPtr<IResultat>& AErreur) {
    ReponseVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.TexteReponse = AStocke.TexteReponse;
}
void TNetInternetReponseQuest::ArticleVersStocke(const TypeInternetReponseQuest& AArticle,
                                                 TypeNetInternetReponseQuest& AStocke, uint8_t, uint32_t,
                                                 ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentInternetInfosDiverses =
        EcrireInternet<TXiInternetInfosDiverses>(Net(), AArticle.NumeroInternetInfosDiverses, true, AErreur);
    AStocke.IdentEleve = EcrireInternet<TXiEleve>(Net(), AArticle.NumeroEleve, true, AErreur);
    AStocke.DateReponse = AArticle.DateReponse;
    AStocke.ReponseEnumere = AArticle.ReponseEnumere;
    AStocke.TexteReponse = AArticle.TexteReponse;
    AStocke.ReponseSurInternet = AArticle.ReponseSurInternet;
}
void TNetInternetReponseQuestVRTAvant12_0_0::StockeVersArticle(const TypeNetInternetReponseQuestVRTAvant12_0_0& AStocke,
                                                               TypeInternetReponseQuest& AArticle, uint8_t,
                                                               ComPtr<IResultat>& AErreur) {
    ReponseVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.TexteReponse = LireTexteVrtAvant1200(Net(), AStocke.IdentTexteReponse, AErreur);
}

// Events ----------------------------------------------------------------------------------------

void TNetInternetEvenement::StockeVersArticle(const TypeNetInternetEvenement& AStocke, TypeInternetEvenement& AArticle,
                                              uint8_t, ComPtr<IResultat>& AErreur) {
    EvenementVersArticle(AStocke, AArticle);
    AArticle.GenreIndividu = AStocke.GenreIndividu;
    AArticle.NumeroIndividu = LireIndividuInternet(Net(), AStocke.GenreIndividu, AStocke.IdentIndividu, true, AErreur);
    AArticle.Verrouille = AStocke.Verrouille;
}
void TNetInternetEvenement::ArticleVersStocke(const TypeInternetEvenement& AArticle, TypeNetInternetEvenement& AStocke,
                                              uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.Titre = AArticle.Titre;
    AStocke.DateDeDebut = AArticle.DateDeDebut;
    AStocke.DateDeFin = AArticle.DateDeFin;
    AStocke.HeureDeDebut = AArticle.HeureDeDebut;
    AStocke.HeureDeFin = AArticle.HeureDeFin;
    AStocke.SansHoraire = AArticle.SansHoraire;
    AStocke.Couleur = int32_t(AArticle.Couleur);
    AStocke.Commentaire = AArticle.Commentaire;
    AStocke.Publie = AArticle.Publie;
    AStocke.Genre = AArticle.Genre;
    AStocke.IdentTlxSession = AArticle.IdentTlxSession;
    AStocke.ListePublics = AArticle.ListePublics;
    AStocke.GenreIndividu = AArticle.GenreIndividu;
    AStocke.IdentIndividu = EcrireIndividuInternet(Net(), AArticle.GenreIndividu, AArticle.NumeroIndividu, true, AErreur);
    AStocke.Verrouille = AArticle.Verrouille;
}
void TNetInternetEvenementBrvAvant2000::StockeVersArticle(const TypeNetInternetEvenementBrvAvant2000& AStocke,
                                                          TypeInternetEvenement& AArticle, uint8_t,
                                                          ComPtr<IResultat>&) {
    EvenementVersArticle(AStocke, AArticle);
}
void TNetInternetEvenementAvant21_0_0::StockeVersArticle(const TypeNetInternetEvenementAvant21_0_0& AStocke,
                                                         TypeInternetEvenement& AArticle, uint8_t, ComPtr<IResultat>&) {
    EvenementVersArticle(AStocke, AArticle);
}

// Canteen menus ---------------------------------------------------------------------------------

void TNetInternetRepas::StockeVersArticle(const TypeNetInternetRepas& AStocke, TypeInternetRepas& AArticle, uint8_t,
                                          ComPtr<IResultat>&) {
    RepasVersArticle(AStocke, AArticle);
}
void TNetInternetRepas::ArticleVersStocke(const TypeInternetRepas& AArticle, TypeNetInternetRepas& AStocke, uint8_t,
                                          uint32_t, ComPtr<IResultat>&) {
    AStocke.Ident = AArticle.Ident;
    AStocke.Date = AArticle.Date;
    AStocke.Nom = AArticle.Nom;
    AStocke.Publie = AArticle.Publie;
}
void TNetInternetRepasBrvAvant2000::StockeVersArticle(const TypeNetInternetRepasBrvAvant2000& AStocke,
                                                      TypeInternetRepas& AArticle, uint8_t, ComPtr<IResultat>&) {
    RepasVersArticle(AStocke, AArticle);
}

void TNetInternetAliment::StockeVersArticle(const TypeNetInternetAliment& AStocke, TypeInternetAliment& AArticle,
                                            uint8_t, ComPtr<IResultat>&) {
    AlimentVersArticle(AStocke, AArticle);
}
void TNetInternetAliment::ArticleVersStocke(const TypeInternetAliment& AArticle, TypeNetInternetAliment& AStocke,
                                            uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.Plat = AArticle.Plat;
}
void TNetInternetAlimentBrvAvant2000::StockeVersArticle(const TypeNetInternetAlimentBrvAvant2000& AStocke,
                                                        TypeInternetAliment& AArticle, uint8_t, ComPtr<IResultat>&) {
    AlimentVersArticle(AStocke, AArticle);
}

void TNetInternetRelationRepasAliment::StockeVersArticle(const TypeNetInternetRelationRepasAliment& AStocke,
                                                         TypeInternetRelationRepasAliment& AArticle, uint8_t,
                                                         ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroInternetRepas = LireInternet<TXiInternetRepas>(Net(), AStocke.IdentInternetRepas, true, AErreur);
    AArticle.NumeroInternetAliment = LireInternet<TXiInternetAliment>(Net(), AStocke.IdentInternetAliment, true, AErreur);
}
void TNetInternetRelationRepasAliment::ArticleVersStocke(const TypeInternetRelationRepasAliment& AArticle,
                                                         TypeNetInternetRelationRepasAliment& AStocke, uint8_t,
                                                         uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentInternetRepas = EcrireInternet<TXiInternetRepas>(Net(), AArticle.NumeroInternetRepas, true, AErreur);
    AStocke.IdentInternetAliment =
        EcrireInternet<TXiInternetAliment>(Net(), AArticle.NumeroInternetAliment, true, AErreur);
}

// Audiences -------------------------------------------------------------------------------------

void TNetInternetRelationActualitePublic::StockeVersArticle(const TypeNetInternetRelationActualitePublic& AStocke,
                                                            TypeInternetRelationActualitePublic& AArticle, uint8_t,
                                                            ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroInternetActualite =
        LireInternet<TXiInternetInfosDiverses>(Net(), AStocke.IdentInternetActualite, true, AErreur);
    AArticle.NumeroPublic = LirePublicInternet(Net(), AStocke.GenrePublic, AStocke.IdentPublic, false, AErreur);
    AArticle.GenrePublic = AStocke.GenrePublic;
    AArticle.ActualiteLu = AStocke.ActualiteLu;
}
void TNetInternetRelationActualitePublic::ArticleVersStocke(const TypeInternetRelationActualitePublic& AArticle,
                                                            TypeNetInternetRelationActualitePublic& AStocke, uint8_t,
                                                            uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentInternetActualite =
        EcrireInternet<TXiInternetInfosDiverses>(Net(), AArticle.NumeroInternetActualite, true, AErreur);
    AStocke.IdentPublic = EcrirePublicInternet(Net(), AArticle.GenrePublic, AArticle.NumeroPublic, false, AErreur);
    AStocke.GenrePublic = AArticle.GenrePublic;
    AStocke.ActualiteLu = AArticle.ActualiteLu;
}
void TNetInternetRelationActualitePublicVRTAvant12_0_0::StockeVersArticle(
    const TypeNetInternetRelationActualitePublicVRTAvant12_0_0& AStocke, TypeInternetRelationActualitePublic& AArticle,
    uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroInternetActualite =
        LireInternet<TXiInternetInfosDiverses>(Net(), AStocke.IdentInternetActualite, true, AErreur);
    AArticle.NumeroPublic =
        LirePublicInternetVRTAvant12(Net(), AStocke.GenrePublic, AStocke.IdentPublic, false, AErreur);
    AArticle.GenrePublic = AStocke.GenrePublic;
    AArticle.ActualiteLu = AStocke.ActualiteLu;
}

void TNetInternetRelationEvenementPublic::StockeVersArticle(const TypeNetInternetRelationEvenementPublic& AStocke,
                                                            TypeInternetRelationEvenementPublic& AArticle, uint8_t,
                                                            ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroInternetEvenement =
        LireInternet<TXiInternetEvenement>(Net(), AStocke.IdentInternetEvenement, true, AErreur);
    AArticle.NumeroPublic = LirePublicInternet(Net(), AStocke.GenrePublic, AStocke.IdentPublic, true, AErreur);
    AArticle.GenrePublic = AStocke.GenrePublic;
}
void TNetInternetRelationEvenementPublic::ArticleVersStocke(const TypeInternetRelationEvenementPublic& AArticle,
                                                            TypeNetInternetRelationEvenementPublic& AStocke, uint8_t,
                                                            uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentInternetEvenement =
        EcrireInternet<TXiInternetEvenement>(Net(), AArticle.NumeroInternetEvenement, true, AErreur);
    AStocke.IdentPublic = EcrirePublicInternet(Net(), AArticle.GenrePublic, AArticle.NumeroPublic, true, AErreur);
    AStocke.GenrePublic = AArticle.GenrePublic;
}
void TNetInternetRelationEvenementPublicVRTAvant12_0_0::StockeVersArticle(
    const TypeNetInternetRelationEvenementPublicVRTAvant12_0_0& AStocke, TypeInternetRelationEvenementPublic& AArticle,
    uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroInternetEvenement =
        LireInternet<TXiInternetEvenement>(Net(), AStocke.IdentInternetEvenement, true, AErreur);
    AArticle.NumeroPublic = LirePublicInternetVRTAvant12(Net(), AStocke.GenrePublic, AStocke.IdentPublic, true, AErreur);
    AArticle.GenrePublic = AStocke.GenrePublic;
}

// Attached establishment documents --------------------------------------------------------------

void TNetInternetRelationActualiteDocJointEtablissement::StockeVersArticle(
    const TypeNetInternetRelationActualiteDocJointEtablissement& AStocke,
    TypeInternetRelationActualiteDocJointEtablissement& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroDocJointEtablissement =
        LireInternet<TXiDocJointEtablissement>(Net(), AStocke.IdentDocJointEtablissement, true, AErreur);
    AArticle.NumeroInternetActualite =
        LireInternet<TXiInternetInfosDiverses>(Net(), AStocke.IdentInternetActualite, true, AErreur);
}
void TNetInternetRelationActualiteDocJointEtablissement::ArticleVersStocke(
    const TypeInternetRelationActualiteDocJointEtablissement& AArticle,
    TypeNetInternetRelationActualiteDocJointEtablissement& AStocke, uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentDocJointEtablissement =
        EcrireInternet<TXiDocJointEtablissement>(Net(), AArticle.NumeroDocJointEtablissement, true, AErreur);
    AStocke.IdentInternetActualite =
        EcrireInternet<TXiInternetInfosDiverses>(Net(), AArticle.NumeroInternetActualite, true, AErreur);
}
void TNetInternetRelationEvenementDocJointEtablissement::StockeVersArticle(
    const TypeNetInternetRelationEvenementDocJointEtablissement& AStocke,
    TypeInternetRelationEvenementDocJointEtablissement& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroDocJointEtablissement =
        LireInternet<TXiDocJointEtablissement>(Net(), AStocke.IdentDocJointEtablissement, true, AErreur);
    AArticle.NumeroInternetEvenement =
        LireInternet<TXiInternetEvenement>(Net(), AStocke.IdentInternetEvenement, true, AErreur);
}
void TNetInternetRelationEvenementDocJointEtablissement::ArticleVersStocke(
    const TypeInternetRelationEvenementDocJointEtablissement& AArticle,
    TypeNetInternetRelationEvenementDocJointEtablissement& AStocke, uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentDocJointEtablissement =
        EcrireInternet<TXiDocJointEtablissement>(Net(), AArticle.NumeroDocJointEtablissement, true, AErreur);
    AStocke.IdentInternetEvenement =
        EcrireInternet<TXiInternetEvenement>(Net(), AArticle.NumeroInternetEvenement, true, AErreur);
}

// The predefined categories ----------------------------------------------------------------------

uint32_t TGestionnaireArticlesInitiauxInternetCategorie::AssurerCategorie(bool ARechercheSeule,
                                                                         TypeOrigineCreationInternetCategorie AOrigine,
                                                                         const String& ANom) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiInternetCategorie>() : nullptr;
    if (!table) return 0;
    uint32_t numero = ChercherParOrigine(table->IndexOrigine, AOrigine);
    if (numero == 0 && !ARechercheSeule) {
        TypeInternetCategorie modele{};
        modele.Nom = ANom;
        numero = table->IndexNom->Chercher(modele);
        if (numero == 0) {
            try {
                table->RemplirArticleDefaut(modele);
                modele.Nom = ANom;
                modele.AvecReponse = true;
                modele.Publiee = true;
                modele.OrigineCreation = AOrigine;
                numero = table->CreerArticle(modele);
            } catch (const Exception&) {
                numero = 0;
            }
        } else {
            TypeInternetCategorie ligne;
            try {
                if (table->TryLireArticle(numero, ligne)) {
                    ligne.OrigineCreation = AOrigine;
                    table->ModifierArticle(numero, ligne);
                }
            } catch (const Exception&) {
            }
        }
    }
    // The pictures the original loads here are not among this program's resources: categories
    // keep no picture.
    ArticleInitialTraite(ARechercheSeule, numero);
    return numero;
}

void TGestionnaireArticlesInitiauxInternetCategorie::Creer(bool ARechercheSeule) {
    AssurerCategorie(ARechercheSeule, OCIC_Pre_Sorties, u"Sorties");
    AssurerCategorie(ARechercheSeule, OCIC_Pre_EvenementsSportifs, u"Sports");
    AssurerCategorie(ARechercheSeule, OCIC_Pre_EvenementsArtistiques, u"Arts");
    AssurerCategorie(ARechercheSeule, OCIC_Pre_Divers, u"Divers");
}

// Factories ---------------------------------------------------------------------------------------

TNetXi* TInstanciateurInternetCategorie::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetInternetCategorieVRTAvantBrivel::ClassInfo
                                                                      : &TNetInternetCategorie::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiInternetCategorie>(), u"INTERNETCATEGORIE",
                                     base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(
        ANetBase, ClassOf<TXiInternetCategorie>(),
        new TGestionnaireArticlesInitiauxInternetCategorie(ANetBase->BaseXi(), base.Produit == PVQ_VARENTA));
    return net;
}

TNetXi* TInstanciateurInternetInfosDiverses::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {12}) ? &TNetInternetInfosDiversesVRTAvant12_0_0::ClassInfo
                                : base.Avant({21})                   ? &TNetInternetInfosDiversesBrivelAvant21_0_0::ClassInfo
                                                                     : &TNetInternetInfosDiverses::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiInternetInfosDiverses>(), u"INTERNETINFOSDIVERSES",
                              base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

TNetXi* TInstanciateurInternetEnumere::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.Avant({20}) ? &TNetInternetEnumereBrvAvant2000::ClassInfo : &TNetInternetEnumere::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiInternetEnumere>(), u"INTERNETENUMERE",
                              base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}

TNetXi* TInstanciateurInternetListeReponse::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.Avant({20}) ? &TNetInternetListeReponseBrvAvant2000::ClassInfo : &TNetInternetListeReponse::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiInternetListeReponse>(), u"INTERNETLISTEREPONSE",
                              base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}

TNetXi* TInstanciateurInternetReponseQuest::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {12}) ? &TNetInternetReponseQuestVRTAvant12_0_0::ClassInfo
                                                                      : &TNetInternetReponseQuest::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiInternetReponseQuest>(), u"INTERNETREPONSEQUEST",
                              base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

TNetXi* TInstanciateurInternetEvenement::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.Avant({20})   ? &TNetInternetEvenementBrvAvant2000::ClassInfo
                                : base.Avant({21}) ? &TNetInternetEvenementAvant21_0_0::ClassInfo
                                                   : &TNetInternetEvenement::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiInternetEvenement>(), u"INTERNETEVENEMENT",
                              base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}

TNetXi* TInstanciateurInternetRepas::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.Avant({20}) ? &TNetInternetRepasBrvAvant2000::ClassInfo : &TNetInternetRepas::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiInternetRepas>(), u"INTERNETREPAS",
                              base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}

TNetXi* TInstanciateurInternetAliment::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.Avant({20}) ? &TNetInternetAlimentBrvAvant2000::ClassInfo : &TNetInternetAliment::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiInternetAliment>(), u"INTERNETALIMENT",
                              base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}

TNetXi* TInstanciateurInternetRelationRepasAliment::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetInternetRelationRepasAliment::ClassInfo,
                              ClassOf<TXiInternetRelationRepasAliment>(), u"INTERNETRELATIONREPASALIMENT",
                              base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}

TNetXi* TInstanciateurInternetRelationActualitePublic::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {12})
                                    ? &TNetInternetRelationActualitePublicVRTAvant12_0_0::ClassInfo
                                    : &TNetInternetRelationActualitePublic::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiInternetRelationActualitePublic>(),
                              u"INTERNETRELATIONACTUALITEPUBLIC",
                              base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {11, 0, 0, 0}));
}

TNetXi* TInstanciateurInternetRelationEvenementPublic::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {12})
                                    ? &TNetInternetRelationEvenementPublicVRTAvant12_0_0::ClassInfo
                                    : &TNetInternetRelationEvenementPublic::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiInternetRelationEvenementPublic>(),
                              u"INTERNETRELATIONEVENEMENTPUBLIC",
                              base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {11, 0, 0, 0}));
}

TNetXi* TInstanciateurInternetRelationActualiteDocJointEtablissement::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetInternetRelationActualiteDocJointEtablissement::ClassInfo,
                              ClassOf<TXiInternetRelationActualiteDocJointEtablissement>(),
                              u"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT",
                              base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {12, 0, 0, 0}));
}

TNetXi* TInstanciateurInternetRelationEvenementDocJointEtablissement::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetInternetRelationEvenementDocJointEtablissement::ClassInfo,
                              ClassOf<TXiInternetRelationEvenementDocJointEtablissement>(),
                              u"INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT",
                              base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {12, 0, 0, 0}));
}
