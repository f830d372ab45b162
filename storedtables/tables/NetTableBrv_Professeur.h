#pragma once
// The stored teachers ("PROFESSEUR").
//
//   TypeNetProfesseur (current, 56 fields): Ident u32 | Nom, Prenom, AbreviationNom, Infos
//     string | NombreDOccurences u32 | IdentCivilite, IdentDiscipline u32 | NumeroIndividu
//     string | QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu, MaxHeuresServices
//     duration (8) | IdentStatut, IdentSallePreferentielle u32 | RemplacantPotentiel bool |
//     NombreHeuresP1 u32 | DateNaissance date | IdentVilleNaissance u32 | Diplome, Commentaire,
//     NumeroInsee string | DateEntreeEchelon date | NoteInspection double | IdentInspecteur,
//     IdentMatierePref, IdentAutorisation, IdentContraintes, IdentCoordonnees, IdentRazeVer,
//     IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantKelvora,
//     IdentAuthentifiantCAS u32 | NomJeuneFille string | IdentGrade, EchelonGrade,
//     IdentModaliteAffectation, IdentModaliteService, IdentFonctionProf, IdentNatureSupport,
//     IdentDisciplineRecrut u32 | Support u8 | DateGrade, DateAffectation, DateInspection date |
//     NumeroGeneration u32 | NUMEN, ParametresInternet string | ConsultationCDTAutorisee bool |
//     CodeProfesseur string | DateDerniereTentativeAuthentification date |
//     TentativeConnexionCompteAvecEchec 11 u16 | DestinataireInfosGenerales,
//     DestinataireInfosParent bool | IdentFichierExternePhoto u32
//   TypeNetProfesseurAvant22: without the preferred room and the photo, with the ident of the
//     school-life establishment after Diplome
//   TypeNetProfesseurAvant21: as Avant22 without the online account, the town of birth by name
//   TypeNetProfesseurBRVAvant20_0_0: as Avant21 with its texts in short strings
//
// The workload and state fields derived in memory are not stored. The two oldest layouts (this
// product below 16, the marks product below 12) are those of NetTableBrv_ProfesseurAncien.h. The
// school-life establishment an older layout names becomes, once its teacher is read, a link of
// the teacher with that establishment (TActionPLAConversionEtablissementVS).
//
// Every base has its empty teacher and, for this product and the family's common format, the
// teacher "- Non encore désigné -", found or made by the manager of initial articles. A teacher
// it makes gets its constraint set and its three logins, each with a random password; the empty
// teacher's login of the teacher-side product takes the supervisor's password (enciphered as the
// user base holds it) when the running program has a user base.

#include "foundation/crypto/LoginChiffre.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"

struct TypeNetProfesseur {
    uint32_t Ident;
    String Nom;
    String Prenom;
    String AbreviationNom;
    String Infos;
    uint32_t NombreDOccurences;
    uint32_t IdentCivilite;
    uint32_t IdentDiscipline;
    String NumeroIndividu;
    TypeDuree QuotiteAnnuelle;
    TypeDuree QuotiteService;
    TypeDuree QuotiteServiceRendu;
    TypeDuree MaxHeuresServices;
    uint32_t IdentStatut;
    uint32_t IdentSallePreferentielle;
    bool RemplacantPotentiel;
    uint32_t NombreHeuresP1;
    TDateTime DateNaissance;
    uint32_t IdentVilleNaissance;
    String Diplome;
    String Commentaire;
    String NumeroInsee;
    TDateTime DateEntreeEchelon;
    double NoteInspection;
    uint32_t IdentInspecteur;
    uint32_t IdentMatierePref;
    uint32_t IdentAutorisation;
    uint32_t IdentContraintes;
    uint32_t IdentCoordonnees;
    uint32_t IdentRazeVer;
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantENT;
    uint32_t IdentAuthentifiantKelvora;
    uint32_t IdentAuthentifiantCAS;
    String NomJeuneFille;
    uint32_t IdentGrade;
    uint32_t EchelonGrade;
    uint32_t IdentModaliteAffectation;
    uint32_t IdentModaliteService;
    uint32_t IdentFonctionProf;
    uint32_t IdentNatureSupport;
    uint32_t IdentDisciplineRecrut;
    TypeSupport Support;
    TDateTime DateGrade;
    TDateTime DateAffectation;
    TDateTime DateInspection;
    uint32_t NumeroGeneration;
    String NUMEN;
    String ParametresInternet;
    bool ConsultationCDTAutorisee;
    String CodeProfesseur;
    TDateTime DateDerniereTentativeAuthentification;
    TypeTentativesConnexion TentativeConnexionCompteAvecEchec;
    bool DestinataireInfosGenerales;
    bool DestinataireInfosParent;
    uint32_t IdentFichierExternePhoto;
};
TLX_RECORD(TypeNetProfesseur, Ident, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, IdentCivilite,
           IdentDiscipline, NumeroIndividu, QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu, MaxHeuresServices,
           IdentStatut, IdentSallePreferentielle, RemplacantPotentiel, NombreHeuresP1, DateNaissance,
           IdentVilleNaissance, Diplome, Commentaire, NumeroInsee, DateEntreeEchelon, NoteInspection, IdentInspecteur,
           IdentMatierePref, IdentAutorisation, IdentContraintes, IdentCoordonnees, IdentRazeVer, IdentAuthentifiant,
           IdentAuthentifiantENT, IdentAuthentifiantKelvora, IdentAuthentifiantCAS, NomJeuneFille, IdentGrade,
           EchelonGrade, IdentModaliteAffectation, IdentModaliteService, IdentFonctionProf, IdentNatureSupport,
           IdentDisciplineRecrut, Support, DateGrade, DateAffectation, DateInspection, NumeroGeneration, NUMEN,
           ParametresInternet, ConsultationCDTAutorisee, CodeProfesseur, DateDerniereTentativeAuthentification,
           TentativeConnexionCompteAvecEchec, DestinataireInfosGenerales, DestinataireInfosParent,
           IdentFichierExternePhoto)

struct TypeNetProfesseurAvant22 {
    uint32_t Ident;
    String Nom;
    String Prenom;
    String AbreviationNom;
    String Infos;
    uint32_t NombreDOccurences;
    uint32_t IdentCivilite;
    uint32_t IdentDiscipline;
    String NumeroIndividu;
    TypeDuree QuotiteAnnuelle;
    TypeDuree QuotiteService;
    TypeDuree QuotiteServiceRendu;
    TypeDuree MaxHeuresServices;
    uint32_t IdentStatut;
    bool RemplacantPotentiel;
    uint32_t NombreHeuresP1;
    TDateTime DateNaissance;
    uint32_t IdentVilleNaissance;
    String Diplome;
    uint32_t IdentEtablissementVS;
    String Commentaire;
    String NumeroInsee;
    TDateTime DateEntreeEchelon;
    double NoteInspection;
    uint32_t IdentInspecteur;
    uint32_t IdentMatierePref;
    uint32_t IdentAutorisation;
    uint32_t IdentContraintes;
    uint32_t IdentCoordonnees;
    uint32_t IdentRazeVer;
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantENT;
    uint32_t IdentAuthentifiantKelvora;
    uint32_t IdentAuthentifiantCAS;
    String NomJeuneFille;
    uint32_t IdentGrade;
    uint32_t EchelonGrade;
    uint32_t IdentModaliteAffectation;
    uint32_t IdentModaliteService;
    uint32_t IdentFonctionProf;
    uint32_t IdentNatureSupport;
    uint32_t IdentDisciplineRecrut;
    TypeSupport Support;
    TDateTime DateGrade;
    TDateTime DateAffectation;
    TDateTime DateInspection;
    uint32_t NumeroGeneration;
    String NUMEN;
    String ParametresInternet;
    bool ConsultationCDTAutorisee;
    String CodeProfesseur;
    TDateTime DateDerniereTentativeAuthentification;
    TypeTentativesConnexion TentativeConnexionCompteAvecEchec;
    bool DestinataireInfosGenerales;
    bool DestinataireInfosParent;
};
TLX_RECORD(TypeNetProfesseurAvant22, Ident, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, IdentCivilite,
           IdentDiscipline, NumeroIndividu, QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu, MaxHeuresServices,
           IdentStatut, RemplacantPotentiel, NombreHeuresP1, DateNaissance, IdentVilleNaissance, Diplome,
           IdentEtablissementVS, Commentaire, NumeroInsee, DateEntreeEchelon, NoteInspection, IdentInspecteur,
           IdentMatierePref, IdentAutorisation, IdentContraintes, IdentCoordonnees, IdentRazeVer, IdentAuthentifiant,
           IdentAuthentifiantENT, IdentAuthentifiantKelvora, IdentAuthentifiantCAS, NomJeuneFille, IdentGrade,
           EchelonGrade, IdentModaliteAffectation, IdentModaliteService, IdentFonctionProf, IdentNatureSupport,
           IdentDisciplineRecrut, Support, DateGrade, DateAffectation, DateInspection, NumeroGeneration, NUMEN,
           ParametresInternet, ConsultationCDTAutorisee, CodeProfesseur, DateDerniereTentativeAuthentification,
           TentativeConnexionCompteAvecEchec, DestinataireInfosGenerales, DestinataireInfosParent)

// The layouts of 20 and below: S is String or a short string of each field's capacity.
template <class SNom, class SPrenom, class SAbreviation, class SInfos, class SIndividu, class SLieu, class SDiplome,
          class SCommentaire, class SInsee, class SJeuneFille, class SNumen, class SParametres, class SCode>
struct TypeNetProfesseurAvant21_ {
    uint32_t Ident;
    SNom Nom;
    SPrenom Prenom;
    SAbreviation AbreviationNom;
    SInfos Infos;
    uint32_t NombreDOccurences;
    uint32_t IdentCivilite;
    uint32_t IdentDiscipline;
    SIndividu NumeroIndividu;
    TypeDuree QuotiteAnnuelle;
    TypeDuree QuotiteService;
    TypeDuree QuotiteServiceRendu;
    TypeDuree MaxHeuresServices;
    uint32_t IdentStatut;
    bool RemplacantPotentiel;
    uint32_t NombreHeuresP1;
    TDateTime DateNaissance;
    SLieu LieuNaissance;
    SDiplome Diplome;
    uint32_t IdentEtablissementVS;
    SCommentaire Commentaire;
    SInsee NumeroInsee;
    TDateTime DateEntreeEchelon;
    double NoteInspection;
    uint32_t IdentInspecteur;
    uint32_t IdentMatierePref;
    uint32_t IdentAutorisation;
    uint32_t IdentContraintes;
    uint32_t IdentCoordonnees;
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantENT;
    uint32_t IdentAuthentifiantKelvora;
    uint32_t IdentAuthentifiantCAS;
    SJeuneFille NomJeuneFille;
    uint32_t IdentGrade;
    uint32_t EchelonGrade;
    uint32_t IdentModaliteAffectation;
    uint32_t IdentModaliteService;
    uint32_t IdentFonctionProf;
    uint32_t IdentNatureSupport;
    uint32_t IdentDisciplineRecrut;
    TypeSupport Support;
    TDateTime DateGrade;
    TDateTime DateAffectation;
    TDateTime DateInspection;
    uint32_t NumeroGeneration;
    SNumen NUMEN;
    SParametres ParametresInternet;
    bool ConsultationCDTAutorisee;
    SCode CodeProfesseur;
    TDateTime DateDerniereTentativeAuthentification;
    TypeTentativesConnexion TentativeConnexionCompteAvecEchec;
    bool DestinataireInfosGenerales;
    bool DestinataireInfosParent;
};
using TypeNetProfesseurAvant21 = TypeNetProfesseurAvant21_<String, String, String, String, String, String, String,
                                                           String, String, String, String, String, String>;
using TypeNetProfesseurBRVAvant20_0_0 =
    TypeNetProfesseurAvant21_<TypeChaineCourte30, TypeChaineCourte16, TypeChaineCourte5, TypeChaineCourte40,
                              TypeChaineCourte10, TypeChaineCourte30, TypeChaineCourte60, TypeChaineCourte255,
                              TypeChaineCourte13, TypeChaineCourte30, TypeChaineCourte16, TypeChaineCourte255,
                              TypeChaineCourte30>;
#define TLX_CHAMPS_PROFESSEUR_AVANT21                                                                               \
    Ident, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, IdentCivilite, IdentDiscipline, NumeroIndividu,   \
        QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu, MaxHeuresServices, IdentStatut, RemplacantPotentiel,  \
        NombreHeuresP1, DateNaissance, LieuNaissance, Diplome, IdentEtablissementVS, Commentaire, NumeroInsee,      \
        DateEntreeEchelon, NoteInspection, IdentInspecteur, IdentMatierePref, IdentAutorisation, IdentContraintes,  \
        IdentCoordonnees, IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantKelvora,                     \
        IdentAuthentifiantCAS, NomJeuneFille, IdentGrade, EchelonGrade, IdentModaliteAffectation,                   \
        IdentModaliteService, IdentFonctionProf, IdentNatureSupport, IdentDisciplineRecrut, Support, DateGrade,     \
        DateAffectation, DateInspection, NumeroGeneration, NUMEN, ParametresInternet, ConsultationCDTAutorisee,     \
        CodeProfesseur, DateDerniereTentativeAuthentification, TentativeConnexionCompteAvecEchec,                   \
        DestinataireInfosGenerales, DestinataireInfosParent
TLX_RECORD(TypeNetProfesseurAvant21, TLX_CHAMPS_PROFESSEUR_AVANT21)
TLX_RECORD(TypeNetProfesseurBRVAvant20_0_0, TLX_CHAMPS_PROFESSEUR_AVANT21)
#undef TLX_CHAMPS_PROFESSEUR_AVANT21

// Links a teacher read from an older base to the school-life establishment its record named:
// armed by the layout's conversion with the stored ident, run once the teacher's article exists.
class TActionPLAConversionEtablissementVS : public TActionPostLectureArticleBrv {
    TLX_CLASS(TActionPLAConversionEtablissementVS, TActionPostLectureArticleBrv)
public:
    using TActionPostLectureArticleBrv::TActionPostLectureArticleBrv;
    void SetInfos(uint32_t AIdentEtablissementVS);

protected:
    void Executer(uint32_t ANumeroArticle, ComPtr<IResultat>& AResultat) override;

private:
    uint32_t FIdentEtablissementVS = 0;
};

// The older layouts that name a school-life establishment hand its ident to the action the
// factory gave them (none in a table made without the factory).
class TAvecEtablissementVS {
public:
    void SetActionEtablissementVS(TActionPLAConversionEtablissementVS* AAction) { FActionEtablissementVS = AAction; }
    TActionPLAConversionEtablissementVS* ActionEtablissementVS() const { return FActionEtablissementVS; }

protected:
    void NoterEtablissementVS(uint32_t AIdentEtablissementVS) const {
        if (FActionEtablissementVS) FActionEtablissementVS->SetInfos(AIdentEtablissementVS);
    }

private:
    TActionPLAConversionEtablissementVS* FActionEtablissementVS = nullptr;
};

using TNetProfesseur_Base = TNetXiBrvType<TypeProfesseur, TypeNetProfesseur>;
using TNetProfesseurAvant22_Base = TNetXiBrvTypeAncien<TypeProfesseur, TypeNetProfesseurAvant22>;
using TNetProfesseurAvant21_Base = TNetXiBrvTypeAncien<TypeProfesseur, TypeNetProfesseurAvant21>;
using TNetProfesseurBRVAvant20_0_0_Base = TNetXiBrvTypeAncien<TypeProfesseur, TypeNetProfesseurBRVAvant20_0_0>;

class TNetProfesseur : public TNetProfesseur_Base {
    TLX_CLASS(TNetProfesseur, TNetProfesseur_Base)
public:
    using TNetProfesseur_Base::TNetProfesseur_Base;
    void StockeVersArticle(const TypeNetProfesseur& AStocke, TypeProfesseur& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeProfesseur& AArticle, TypeNetProfesseur& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetProfesseurAvant22 : public TNetProfesseurAvant22_Base, public TAvecEtablissementVS {
    TLX_CLASS(TNetProfesseurAvant22, TNetProfesseurAvant22_Base)
public:
    using TNetProfesseurAvant22_Base::TNetProfesseurAvant22_Base;
    void StockeVersArticle(const TypeNetProfesseurAvant22& AStocke, TypeProfesseur& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetProfesseurAvant21 : public TNetProfesseurAvant21_Base, public TAvecEtablissementVS {
    TLX_CLASS(TNetProfesseurAvant21, TNetProfesseurAvant21_Base)
public:
    using TNetProfesseurAvant21_Base::TNetProfesseurAvant21_Base;
    void StockeVersArticle(const TypeNetProfesseurAvant21& AStocke, TypeProfesseur& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;

    // The town of birth of an older teacher: none for an empty name; else the one town without
    // department of that name (case and accents ignored), else a town of that name made without
    // department; 0 when it cannot be made.
    static uint32_t VilleDeNaissance(TXiVille* AVilles, const String& ALieu);
};

class TNetProfesseurBRVAvant20_0_0 : public TNetProfesseurBRVAvant20_0_0_Base, public TAvecEtablissementVS {
    TLX_CLASS(TNetProfesseurBRVAvant20_0_0, TNetProfesseurBRVAvant20_0_0_Base)
public:
    using TNetProfesseurBRVAvant20_0_0_Base::TNetProfesseurBRVAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetProfesseurBRVAvant20_0_0& AStocke, TypeProfesseur& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// What the running program's user base gives the empty teacher: the supervisor's password,
// enciphered as the user base holds it. Registered in the service locator by the user base's
// manager; absent, the empty teacher's login keeps its random password.
struct IMotDePasseSuperviseur : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{5C0E2B7A-43D1-4E8F-9B6A-1F7D2C3E4A58}");
    // False when the user base holds no supervisor.
    virtual bool LireMotDePasseSuperviseur(TypeMotDePasseChiffre& AMotDePasse) = 0;
};

// Reading a base of the marks product before 12 (registered by the teachers' factory as
// "MatierePasEncoreLueVrtAvant12"): its teachers may be read before its subjects, so the
// teachers' references are checked once the subjects are (its creation defers the checks of the
// teacher table); NettoyerMatiereSubstitut, called once the subjects are read, gives every
// teacher the empty subject as preferred subject, written directly, then (unless the base is
// one of the teacher-side product) checks the teachers' references again, a failure ignored.
// Freed without having cleaned, it checks them all the same.
class TConvertisseurMatierePasEncoreLueVrtAvant12 : public TObject {
    TLX_CLASS(TConvertisseurMatierePasEncoreLueVrtAvant12, TObject)
public:
    static constexpr const char16_t* Nom = u"MatierePasEncoreLueVrtAvant12";
    TConvertisseurMatierePasEncoreLueVrtAvant12(TBaseXi* ABaseXi, bool AEstBaseKelvora);
    ~TConvertisseurMatierePasEncoreLueVrtAvant12() override;
    void NettoyerMatiereSubstitut();

private:
    void RetablirVerification();

    TBaseXi* FBaseXi;
    bool FEstBaseKelvora;
    bool FVerificationRetablie = false;
};

// Whether the net base is one of the teacher-side product (it offers that product's interface).
bool EstBaseKelvora(TNetBase* ANetBase);

// The two reserved teachers. Preparer: the empty teacher; Creer: "- Non encore désigné -", for
// the family's common format and this product only. A failure leaves the reserved teacher
// unregistered.
class TGestionnaireArticlesInitiauxProfesseur : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxProfesseur, TGestionnaireArticlesInitiauxBrivel)
public:
    TGestionnaireArticlesInitiauxProfesseur(TBaseXi* ABaseXi, TypeProduitVeltrane AProduit)
        : TGestionnaireArticlesInitiauxBrivel(ABaseXi), FProduit(AProduit) {}

    void Preparer(bool ARechercheSeule) override;
    void Creer(bool ARechercheSeule) override;

private:
    TypeProduitVeltrane FProduit;
};

class TInstanciateurProfesseur {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
