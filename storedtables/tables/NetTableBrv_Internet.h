#pragma once
// The stored web-space content: categories, news items, answer lists and their entries, answers
// received, agenda events, canteen meals and dishes, and the audiences and attached
// establishment documents of news items and events.
//
// INTERNETCATEGORIE      Ident | OrigineCreation u8 | Nom | AvecReponse | Publiee |
//                        IdentFichierExterne (optional)
//   marks product before 20: Nom, NomParDefaut short strings of 50 (the origin from the default
//   name: "Sorties" 1, "Sports" 2, "Arts" 3, "Divers" 4, ignoring case), no origin stored
// INTERNETINFOSDIVERSES  Ident | IdentCategorie (required) | IdentEnumere (optional) | Titre |
//                        TitreQuestion | Signataire | GenreReponse u32 (low byte) | three dates |
//                        InfoPubliee | TexteQuestion | TailleReponse u32 | ListePublics u8 |
//                        GenreIndividu u8 | IdentIndividu (kinds 2 and 3 only)
//   marks product before 12: short strings 254/254/150, the reply kind a byte, the question
//   an ident of the old text table; before 21: without the author
// INTERNETENUMERE        Ident | Nom | ChoixMultiple            (before 20: Nom short string 20)
// INTERNETLISTEREPONSE   Ident | IdentEnumere | RangAffiche | Texte  (before 20: short string 30)
// INTERNETREPONSEQUEST   Ident | IdentInternetInfosDiverses | IdentEleve | DateReponse |
//                        ReponseEnumere 7 bytes | TexteReponse | ReponseSurInternet
//   marks product before 12: the text an ident of the old text table
// INTERNETEVENEMENT      Ident | Titre | four dates | SansHoraire | Couleur i32 | Commentaire |
//                        Publie | Genre u8 | IdentTlxSession | ListePublics | GenreIndividu |
//                        IdentIndividu (kinds 1 to 3) | Verrouille
//   before 21: up to ListePublics; before 20: Titre and Commentaire short strings 50 and 255
// INTERNETREPAS          Ident | Date | Nom | Publie            (before 20: short string 150)
// INTERNETALIMENT        Ident | Nom | Plat u8                  (before 20: short string 100)
// INTERNETRELATIONREPASALIMENT   Ident | IdentInternetRepas | IdentInternetAliment
// INTERNETRELATIONACTUALITEPUBLIC Ident | IdentInternetActualite | IdentPublic | GenrePublic |
//                        ActualiteLu   (marks product before 12: staff and inspectors translated)
// INTERNETRELATIONEVENEMENTPUBLIC Ident | IdentInternetEvenement | IdentPublic | GenrePublic
//                        (kinds 3 to 5 and above 7 name nobody, without error)
// INTERNETRELATION{ACTUALITE,EVENEMENT}DOCJOINTETABLISSEMENT  Ident | IdentDocJointEtablissement |
//                        IdentInternetActualite / IdentInternetEvenement
//
// The four predefined categories are found by origin, else by name (a user's category of that
// name becomes the predefined one), else made. Their pictures are not among the program's
// resources: categories are made without one.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/web/TableBrv_InternetAliment.h"
#include "tables/web/TableBrv_InternetCategorie.h"
#include "tables/web/TableBrv_InternetEnumere.h"
#include "tables/web/TableBrv_InternetEvenement.h"
#include "tables/web/TableBrv_InternetInfosDiverses.h"
#include "tables/web/TableBrv_InternetListeReponse.h"
#include "tables/web/TableBrv_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/web/TableBrv_InternetRelationActualitePublic.h"
#include "tables/web/TableBrv_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/web/TableBrv_InternetRelationEvenementPublic.h"
#include "tables/web/TableBrv_InternetRelationRepasAliment.h"
#include "tables/web/TableBrv_InternetRepas.h"
#include "tables/web/TableBrv_InternetReponseQuest.h"

struct TypeNetInternetCategorie {
    uint32_t Ident;
    TypeOrigineCreationInternetCategorie OrigineCreation;
    String Nom;
    bool AvecReponse;
    bool Publiee;
    uint32_t IdentFichierExterne;
};
TLX_RECORD(TypeNetInternetCategorie, Ident, OrigineCreation, Nom, AvecReponse, Publiee, IdentFichierExterne)
struct TypeNetInternetCategorieVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte<50> Nom;
    TypeChaineCourte<50> NomParDefaut;
    bool AvecReponse;
    bool Publiee;
    uint32_t IdentFichierExterne;
};
TLX_RECORD(TypeNetInternetCategorieVRTAvantBrivel, Ident, Nom, NomParDefaut, AvecReponse, Publiee, IdentFichierExterne)

struct TypeNetInternetInfosDiverses {
    uint32_t Ident;
    uint32_t IdentCategorie;
    uint32_t IdentEnumere;
    String Titre;
    String TitreQuestion;
    String Signataire;
    uint32_t GenreReponse;
    TDateTime DateCreation;
    TDateTime DateDePublicationDebut;
    TDateTime DateDePublicationFin;
    bool InfoPubliee;
    String TexteQuestion;
    uint32_t TailleReponse;
    TypeListeInternetPublics ListePublics;
    TypeGenreIndividu GenreIndividu;
    uint32_t IdentIndividu;
};
TLX_RECORD(TypeNetInternetInfosDiverses, Ident, IdentCategorie, IdentEnumere, Titre, TitreQuestion, Signataire,
           GenreReponse, DateCreation, DateDePublicationDebut, DateDePublicationFin, InfoPubliee, TexteQuestion,
           TailleReponse, ListePublics, GenreIndividu, IdentIndividu)
struct TypeNetInternetInfosDiversesBrivelAvant21_0_0 {
    uint32_t Ident;
    uint32_t IdentCategorie;
    uint32_t IdentEnumere;
    String Titre;
    String TitreQuestion;
    String Signataire;
    uint32_t GenreReponse;
    TDateTime DateCreation;
    TDateTime DateDePublicationDebut;
    TDateTime DateDePublicationFin;
    bool InfoPubliee;
    String TexteQuestion;
    uint32_t TailleReponse;
    TypeListeInternetPublics ListePublics;
};
TLX_RECORD(TypeNetInternetInfosDiversesBrivelAvant21_0_0, Ident, IdentCategorie, IdentEnumere, Titre, TitreQuestion,
           Signataire, GenreReponse, DateCreation, DateDePublicationDebut, DateDePublicationFin, InfoPubliee,
           TexteQuestion, TailleReponse, ListePublics)
struct TypeNetInternetInfosDiversesVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentCategorie;
    uint32_t IdentEnumere;
    TypeChaineCourte<254> Titre;
    TypeChaineCourte<254> TitreQuestion;
    TypeChaineCourte<150> Signataire;
    TypeGenreReponseInternetInfosDiverses GenreReponse;
    TDateTime DateCreation;
    TDateTime DateDePublicationDebut;
    TDateTime DateDePublicationFin;
    bool InfoPubliee;
    uint32_t IdentTexteQuestion;
    uint32_t TailleReponse;
    TypeListeInternetPublics ListePublics;
};
TLX_RECORD(TypeNetInternetInfosDiversesVRTAvant12_0_0, Ident, IdentCategorie, IdentEnumere, Titre, TitreQuestion,
           Signataire, GenreReponse, DateCreation, DateDePublicationDebut, DateDePublicationFin, InfoPubliee,
           IdentTexteQuestion, TailleReponse, ListePublics)

template <class TypeTexte>
struct TypeNetInternetEnumere_ {
    uint32_t Ident;
    TypeTexte Nom;
    bool ChoixMultiple;
};
using TypeNetInternetEnumere = TypeNetInternetEnumere_<String>;
using TypeNetInternetEnumereBrvAvant2000 = TypeNetInternetEnumere_<TypeChaineCourte<20>>;
TLX_RECORD(TypeNetInternetEnumere, Ident, Nom, ChoixMultiple)
TLX_RECORD(TypeNetInternetEnumereBrvAvant2000, Ident, Nom, ChoixMultiple)

template <class TypeTexte>
struct TypeNetInternetListeReponse_ {
    uint32_t Ident;
    uint32_t IdentEnumere;
    uint32_t RangAffiche;
    TypeTexte Texte;
};
using TypeNetInternetListeReponse = TypeNetInternetListeReponse_<String>;
using TypeNetInternetListeReponseBrvAvant2000 = TypeNetInternetListeReponse_<TypeChaineCourte<30>>;
TLX_RECORD(TypeNetInternetListeReponse, Ident, IdentEnumere, RangAffiche, Texte)
TLX_RECORD(TypeNetInternetListeReponseBrvAvant2000, Ident, IdentEnumere, RangAffiche, Texte)

struct TypeNetInternetReponseQuest {
    uint32_t Ident;
    uint32_t IdentInternetInfosDiverses;
    uint32_t IdentEleve;
    TDateTime DateReponse;
    TypeDomaineHebdomadaire ReponseEnumere;
    String TexteReponse;
    bool ReponseSurInternet;
};
TLX_RECORD(TypeNetInternetReponseQuest, Ident, IdentInternetInfosDiverses, IdentEleve, DateReponse, ReponseEnumere,
           TexteReponse, ReponseSurInternet)
struct TypeNetInternetReponseQuestVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentInternetInfosDiverses;
    uint32_t IdentEleve;
    TDateTime DateReponse;
    TypeDomaineHebdomadaire ReponseEnumere;
    uint32_t IdentTexteReponse;
    bool ReponseSurInternet;
};
TLX_RECORD(TypeNetInternetReponseQuestVRTAvant12_0_0, Ident, IdentInternetInfosDiverses, IdentEleve, DateReponse,
           ReponseEnumere, IdentTexteReponse, ReponseSurInternet)

struct TypeNetInternetEvenement {
    uint32_t Ident;
    String Titre;
    TDateTime DateDeDebut;
    TDateTime DateDeFin;
    TDateTime HeureDeDebut;
    TDateTime HeureDeFin;
    bool SansHoraire;
    int32_t Couleur;
    String Commentaire;
    bool Publie;
    TypeGenreInternetEvenement Genre;
    uint32_t IdentTlxSession;
    TypeListeInternetPublics ListePublics;
    TypeGenreIndividu GenreIndividu;
    uint32_t IdentIndividu;
    bool Verrouille;
};
TLX_RECORD(TypeNetInternetEvenement, Ident, Titre, DateDeDebut, DateDeFin, HeureDeDebut, HeureDeFin, SansHoraire,
           Couleur, Commentaire, Publie, Genre, IdentTlxSession, ListePublics, GenreIndividu, IdentIndividu,
           Verrouille)
template <class TypeTitre, class TypeCommentaire>
struct TypeNetInternetEvenementAncien_ {
    uint32_t Ident;
    TypeTitre Titre;
    TDateTime DateDeDebut;
    TDateTime DateDeFin;
    TDateTime HeureDeDebut;
    TDateTime HeureDeFin;
    bool SansHoraire;
    int32_t Couleur;
    TypeCommentaire Commentaire;
    bool Publie;
    TypeGenreInternetEvenement Genre;
    uint32_t IdentTlxSession;
    TypeListeInternetPublics ListePublics;
};
using TypeNetInternetEvenementAvant21_0_0 = TypeNetInternetEvenementAncien_<String, String>;
using TypeNetInternetEvenementBrvAvant2000 = TypeNetInternetEvenementAncien_<TypeChaineCourte<50>, TypeChaineCourte<255>>;
TLX_RECORD(TypeNetInternetEvenementAvant21_0_0, Ident, Titre, DateDeDebut, DateDeFin, HeureDeDebut, HeureDeFin, SansHoraire, Couleur, Commentaire, Publie, Genre, IdentTlxSession, ListePublics)
TLX_RECORD(TypeNetInternetEvenementBrvAvant2000, Ident, Titre, DateDeDebut, DateDeFin, HeureDeDebut, HeureDeFin, SansHoraire, Couleur, Commentaire, Publie, Genre, IdentTlxSession, ListePublics)

template <class TypeTexte>
struct TypeNetInternetRepas_ {
    uint32_t Ident;
    TDateTime Date;
    TypeTexte Nom;
    bool Publie;
};
using TypeNetInternetRepas = TypeNetInternetRepas_<String>;
using TypeNetInternetRepasBrvAvant2000 = TypeNetInternetRepas_<TypeChaineCourte<150>>;
TLX_RECORD(TypeNetInternetRepas, Ident, Date, Nom, Publie)
TLX_RECORD(TypeNetInternetRepasBrvAvant2000, Ident, Date, Nom, Publie)

template <class TypeTexte>
struct TypeNetInternetAliment_ {
    uint32_t Ident;
    TypeTexte Nom;
    TypeGenrePlat Plat;
};
using TypeNetInternetAliment = TypeNetInternetAliment_<String>;
using TypeNetInternetAlimentBrvAvant2000 = TypeNetInternetAliment_<TypeChaineCourte<100>>;
TLX_RECORD(TypeNetInternetAliment, Ident, Nom, Plat)
TLX_RECORD(TypeNetInternetAlimentBrvAvant2000, Ident, Nom, Plat)

struct TypeNetInternetRelationRepasAliment {
    uint32_t Ident;
    uint32_t IdentInternetRepas;
    uint32_t IdentInternetAliment;
};
TLX_RECORD(TypeNetInternetRelationRepasAliment, Ident, IdentInternetRepas, IdentInternetAliment)

struct TypeNetInternetRelationActualitePublic {
    uint32_t Ident;
    uint32_t IdentInternetActualite;
    uint32_t IdentPublic;
    TypeGenreInternetPublic GenrePublic;
    bool ActualiteLu;
};
TLX_RECORD(TypeNetInternetRelationActualitePublic, Ident, IdentInternetActualite, IdentPublic, GenrePublic,
           ActualiteLu)
using TypeNetInternetRelationActualitePublicVRTAvant12_0_0 = TypeNetInternetRelationActualitePublic;

struct TypeNetInternetRelationEvenementPublic {
    uint32_t Ident;
    uint32_t IdentInternetEvenement;
    uint32_t IdentPublic;
    TypeGenreInternetPublic GenrePublic;
};
TLX_RECORD(TypeNetInternetRelationEvenementPublic, Ident, IdentInternetEvenement, IdentPublic, GenrePublic)
using TypeNetInternetRelationEvenementPublicVRTAvant12_0_0 = TypeNetInternetRelationEvenementPublic;

struct TypeNetInternetRelationActualiteDocJointEtablissement {
    uint32_t Ident;
    uint32_t IdentDocJointEtablissement;
    uint32_t IdentInternetActualite;
};
TLX_RECORD(TypeNetInternetRelationActualiteDocJointEtablissement, Ident, IdentDocJointEtablissement,
           IdentInternetActualite)
struct TypeNetInternetRelationEvenementDocJointEtablissement {
    uint32_t Ident;
    uint32_t IdentDocJointEtablissement;
    uint32_t IdentInternetEvenement;
};
TLX_RECORD(TypeNetInternetRelationEvenementDocJointEtablissement, Ident, IdentDocJointEtablissement,
           IdentInternetEvenement)

// A current layout (read and write) and an older one (read only).
#define TLX_NET_INTERNET(Classe, TypeX, TypeNet)                                                                       \
    using Classe##_Base = TNetXiBrvType<TypeX, TypeNet>;                                                               \
    class Classe : public Classe##_Base {                                                                              \
        TLX_CLASS(Classe, Classe##_Base)                                                                               \
    public:                                                                                                            \
        using Classe##_Base::Classe##_Base;                                                                            \
        void StockeVersArticle(const TypeNet& AStocke, TypeX& AArticle, uint8_t AAction,                               \
                               ComPtr<IResultat>& AErreur) override;                                                   \
        void ArticleVersStocke(const TypeX& AArticle, TypeNet& AStocke, uint8_t AIndicateur, uint32_t ANumero,         \
                               ComPtr<IResultat>& AErreur) override;                                                   \
    };
#define TLX_NET_INTERNET_ANCIEN(Classe, Parent, TypeX, TypeNet)                                                        \
    using Classe##_Base = Parent<TypeX, TypeNet>;                                                                      \
    class Classe : public Classe##_Base {                                                                              \
        TLX_CLASS(Classe, Classe##_Base)                                                                               \
    public:                                                                                                            \
        using Classe##_Base::Classe##_Base;                                                                            \
        void StockeVersArticle(const TypeNet& AStocke, TypeX& AArticle, uint8_t AAction,                               \
                               ComPtr<IResultat>& AErreur) override;                                                   \
    };
#define TLX_INSTANCIATEUR_INTERNET(Instanciateur)                                                                      \
    class Instanciateur {                                                                                              \
    public:                                                                                                            \
        static TNetXi* Instancier(TNetBase* ANetBase);                                                                 \
    };

TLX_NET_INTERNET(TNetInternetCategorie, TypeInternetCategorie, TypeNetInternetCategorie)
TLX_NET_INTERNET_ANCIEN(TNetInternetCategorieVRTAvantBrivel, TNetXiBrvTypeAncien, TypeInternetCategorie,
                        TypeNetInternetCategorieVRTAvantBrivel)
TLX_NET_INTERNET(TNetInternetInfosDiverses, TypeInternetInfosDiverses, TypeNetInternetInfosDiverses)
TLX_NET_INTERNET_ANCIEN(TNetInternetInfosDiversesVRTAvant12_0_0, TNetXiBrvTypeAncien, TypeInternetInfosDiverses,
                        TypeNetInternetInfosDiversesVRTAvant12_0_0)
TLX_NET_INTERNET_ANCIEN(TNetInternetInfosDiversesBrivelAvant21_0_0, TNetXiBrvTypeAncien, TypeInternetInfosDiverses,
                        TypeNetInternetInfosDiversesBrivelAvant21_0_0)
TLX_NET_INTERNET(TNetInternetEnumere, TypeInternetEnumere, TypeNetInternetEnumere)
TLX_NET_INTERNET_ANCIEN(TNetInternetEnumereBrvAvant2000, TNetXiBrvTypeAncien, TypeInternetEnumere,
                        TypeNetInternetEnumereBrvAvant2000)
TLX_NET_INTERNET(TNetInternetListeReponse, TypeInternetListeReponse, TypeNetInternetListeReponse)
TLX_NET_INTERNET_ANCIEN(TNetInternetListeReponseBrvAvant2000, TNetXiBrvTypeAncien, TypeInternetListeReponse,
                        TypeNetInternetListeReponseBrvAvant2000)
TLX_NET_INTERNET(TNetInternetReponseQuest, TypeInternetReponseQuest, TypeNetInternetReponseQuest)
TLX_NET_INTERNET_ANCIEN(TNetInternetReponseQuestVRTAvant12_0_0, TNetXiBrvTypeAncien, TypeInternetReponseQuest,
                        TypeNetInternetReponseQuestVRTAvant12_0_0)
TLX_NET_INTERNET(TNetInternetEvenement, TypeInternetEvenement, TypeNetInternetEvenement)
TLX_NET_INTERNET_ANCIEN(TNetInternetEvenementBrvAvant2000, TNetXiBrvTypeAncien, TypeInternetEvenement,
                        TypeNetInternetEvenementBrvAvant2000)
TLX_NET_INTERNET_ANCIEN(TNetInternetEvenementAvant21_0_0, TNetXiBrvTypeAncien, TypeInternetEvenement,
                        TypeNetInternetEvenementAvant21_0_0)
TLX_NET_INTERNET(TNetInternetRepas, TypeInternetRepas, TypeNetInternetRepas)
TLX_NET_INTERNET_ANCIEN(TNetInternetRepasBrvAvant2000, TNetXiBrvTypeAncien, TypeInternetRepas,
                        TypeNetInternetRepasBrvAvant2000)
TLX_NET_INTERNET(TNetInternetAliment, TypeInternetAliment, TypeNetInternetAliment)
TLX_NET_INTERNET_ANCIEN(TNetInternetAlimentBrvAvant2000, TNetXiBrvTypeAncien, TypeInternetAliment,
                        TypeNetInternetAlimentBrvAvant2000)
TLX_NET_INTERNET(TNetInternetRelationRepasAliment, TypeInternetRelationRepasAliment,
                 TypeNetInternetRelationRepasAliment)
TLX_NET_INTERNET(TNetInternetRelationActualitePublic, TypeInternetRelationActualitePublic,
                 TypeNetInternetRelationActualitePublic)
TLX_NET_INTERNET_ANCIEN(TNetInternetRelationActualitePublicVRTAvant12_0_0, TNetXiBrvTypeAncien,
                        TypeInternetRelationActualitePublic, TypeNetInternetRelationActualitePublicVRTAvant12_0_0)
TLX_NET_INTERNET(TNetInternetRelationEvenementPublic, TypeInternetRelationEvenementPublic,
                 TypeNetInternetRelationEvenementPublic)
TLX_NET_INTERNET_ANCIEN(TNetInternetRelationEvenementPublicVRTAvant12_0_0, TNetXiBrvTypeAncien,
                        TypeInternetRelationEvenementPublic, TypeNetInternetRelationEvenementPublicVRTAvant12_0_0)
TLX_NET_INTERNET(TNetInternetRelationActualiteDocJointEtablissement, TypeInternetRelationActualiteDocJointEtablissement,
                 TypeNetInternetRelationActualiteDocJointEtablissement)
TLX_NET_INTERNET(TNetInternetRelationEvenementDocJointEtablissement, TypeInternetRelationEvenementDocJointEtablissement,
                 TypeNetInternetRelationEvenementDocJointEtablissement)

// The four predefined categories, found by origin, else by name, else made (answers allowed,
// published); a category found by name takes the origin.
class TGestionnaireArticlesInitiauxInternetCategorie : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxInternetCategorie, TGestionnaireArticlesInitiauxBrivel)
public:
    TGestionnaireArticlesInitiauxInternetCategorie(TBaseXi* ABaseXi, bool AAvecImagesPredefinies)
        : TGestionnaireArticlesInitiauxBrivel(ABaseXi), FAvecImagesPredefinies(AAvecImagesPredefinies) {}
    void Creer(bool ARechercheSeule) override;
    bool AvecImagesPredefinies() const { return FAvecImagesPredefinies; }

private:
    uint32_t AssurerCategorie(bool ARechercheSeule, TypeOrigineCreationInternetCategorie AOrigine,
                              const String& ANom);
    bool FAvecImagesPredefinies;
};

TLX_INSTANCIATEUR_INTERNET(TInstanciateurInternetCategorie)
TLX_INSTANCIATEUR_INTERNET(TInstanciateurInternetInfosDiverses)
TLX_INSTANCIATEUR_INTERNET(TInstanciateurInternetEnumere)
TLX_INSTANCIATEUR_INTERNET(TInstanciateurInternetListeReponse)
TLX_INSTANCIATEUR_INTERNET(TInstanciateurInternetReponseQuest)
TLX_INSTANCIATEUR_INTERNET(TInstanciateurInternetEvenement)
TLX_INSTANCIATEUR_INTERNET(TInstanciateurInternetRepas)
TLX_INSTANCIATEUR_INTERNET(TInstanciateurInternetAliment)
TLX_INSTANCIATEUR_INTERNET(TInstanciateurInternetRelationRepasAliment)
TLX_INSTANCIATEUR_INTERNET(TInstanciateurInternetRelationActualitePublic)
TLX_INSTANCIATEUR_INTERNET(TInstanciateurInternetRelationEvenementPublic)
TLX_INSTANCIATEUR_INTERNET(TInstanciateurInternetRelationActualiteDocJointEtablissement)
TLX_INSTANCIATEUR_INTERNET(TInstanciateurInternetRelationEvenementDocJointEtablissement)
#undef TLX_NET_INTERNET
#undef TLX_NET_INTERNET_ANCIEN
#undef TLX_INSTANCIATEUR_INTERNET
