#pragma once
// The stored companies that host internships and the tables that describe them:
//
//   "ENTREPRISE"            current: Ident | IdentCoordonnees | Raisonsociale | IdentDomaineProfessionnel |
//                           Commentaire | NoSIRET | NoURSSAF | NoAPE | IdentCompagnieAssurance |
//                           PoliceAssurance | Hebergement | IndicatifMobileResponsable (always written
//                           empty) | IdentSiegeSocial
//                           VRTAvant22_0_0: the responsible person kept inside the company
//                           VRTAvantBrivel: also the address kept inside (an address row is made)
//                           VRTAvant12_0_0: the same in short strings
//   "SIEGESOCIAL"           Ident | Nom | IdentCoordonnees | NoSIRET | NoURSSAF | IdentCompagnieAssurance |
//                           PoliceAssurance
//   "STRUCTUREACCUEIL"      Ident | Nom | IdentCoordonnees
//   "DOMAINEPROFESSIONNEL"  Ident | Libelle (before 20: short string of 45)
//   "SECTEURDACTIVITE"      Ident | OrigineCreation u8 | Libelle | Ordre (the marks product before 20:
//                           Ident | Libelle short string of 30, the origin derived from the label)
//   "METIER"                Ident | Libelle
//   "FONCTIONENTREPRISE"    Ident | Nom (before 20: short string of 30)
//
// The marks product's companies before 22 kept their responsible person inside; the converter
// "TransfertResponsableEntrepriseVersMaitreDeStage" collects them while the companies are read
// and, once the whole base is read, makes each one a supervisor of its company (an existing
// supervisor of that name becomes the company's head and gets the phones and e-mail it lacked).
// A company read twice (a modification replayed from the journal) keeps its last person.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/internships/TableBrv_DomaineProfessionnel.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_FonctionEntreprise.h"
#include "tables/internships/TableBrv_Metier.h"
#include "tables/internships/TableBrv_SiegeSocial.h"
#include "tables/orientation/TableBrv_SecteurDActivite.h"
#include "tables/schoollife/TableBrv_StructureAccueil.h"

#include "data/persistence/DictionnaireConvertisseurs.h"

#include <map>

// ENTREPRISE -------------------------------------------------------------------------------------

struct TypeNetEntreprise {
    uint32_t Ident;
    uint32_t IdentCoordonnees;
    String Raisonsociale;
    uint32_t IdentDomaineProfessionnel;
    String Commentaire;
    String NoSIRET;
    String NoURSSAF;
    String NoAPE;
    uint32_t IdentCompagnieAssurance;
    String PoliceAssurance;
    bool Hebergement;
    String IndicatifMobileResponsable;
    uint32_t IdentSiegeSocial;
};
TLX_RECORD(TypeNetEntreprise, Ident, IdentCoordonnees, Raisonsociale, IdentDomaineProfessionnel, Commentaire,
           NoSIRET, NoURSSAF, NoAPE, IdentCompagnieAssurance, PoliceAssurance, Hebergement,
           IndicatifMobileResponsable, IdentSiegeSocial)

struct TypeNetEntrepriseVRTAvant22_0_0 {
    uint32_t Ident;
    uint32_t IdentCoordonnees;
    String Raisonsociale;
    uint32_t IdentDomaineProfessionnel;
    uint32_t IdentCiviliteResponsable;
    String NomResponsable;
    String PrenomResponsable;
    uint32_t IdentFonctionResponsable;
    String TelephoneFixeResponsable;
    String FaxResponsable;
    String EmailResponsable;
    String Commentaire;
    String NoSIRET;
    String NoURSSAF;
    String NoAPE;
    uint32_t IdentCompagnieAssurance;
    String PoliceAssurance;
    bool Hebergement;
    String NumeroMobileReponsable;
    String IndicatifMobileResponsable;
    uint32_t IdentSiegeSocial;
};
TLX_RECORD(TypeNetEntrepriseVRTAvant22_0_0, Ident, IdentCoordonnees, Raisonsociale, IdentDomaineProfessionnel,
           IdentCiviliteResponsable, NomResponsable, PrenomResponsable, IdentFonctionResponsable,
           TelephoneFixeResponsable, FaxResponsable, EmailResponsable, Commentaire, NoSIRET, NoURSSAF, NoAPE,
           IdentCompagnieAssurance, PoliceAssurance, Hebergement, NumeroMobileReponsable,
           IndicatifMobileResponsable, IdentSiegeSocial)

struct TypeNetEntrepriseVRTAvantBrivel {
    uint32_t Ident;
    String Raisonsociale;
    String Adresse1;
    String Adresse2;
    String Adresse3;
    String Adresse4;
    String CodePostal;
    String Ville;
    uint32_t IdentPays;
    String TelephoneFixe;
    String NumeroFax;
    uint32_t IdentDomaineProfessionnel;
    uint32_t IdentCiviliteResponsable;
    String NomResponsable;
    String PrenomResponsable;
    uint32_t IdentFonctionResponsable;
    String TelephoneFixeResponsable;
    String NumeroFaxResponsable;
    String EmailResponsable;
    String Commentaire;
    String NoSIRET;
    String NoURSSAF;
};
TLX_RECORD(TypeNetEntrepriseVRTAvantBrivel, Ident, Raisonsociale, Adresse1, Adresse2, Adresse3, Adresse4,
           CodePostal, Ville, IdentPays, TelephoneFixe, NumeroFax, IdentDomaineProfessionnel,
           IdentCiviliteResponsable, NomResponsable, PrenomResponsable, IdentFonctionResponsable,
           TelephoneFixeResponsable, NumeroFaxResponsable, EmailResponsable, Commentaire, NoSIRET, NoURSSAF)

struct TypeNetEntrepriseVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte50 Raisonsociale;
    TypeChaineCourte32 Adresse1;
    TypeChaineCourte32 Adresse2;
    TypeChaineCourte32 Adresse3;
    TypeChaineCourte32 Adresse4;
    TypeChaineCourte10 CodePostal;
    TypeChaineCourte32 Ville;
    uint32_t IdentPays;
    TypeChaineCourte20 TelephoneFixe;
    TypeChaineCourte20 NumeroFax;
    uint32_t IdentDomaineProfessionnel;
    uint32_t IdentCiviliteResponsable;
    TypeChaineCourte25 NomResponsable;
    TypeChaineCourte25 PrenomResponsable;
    uint32_t IdentFonctionResponsable;
    TypeChaineCourte20 TelephoneFixeResponsable;
    TypeChaineCourte20 NumeroFaxResponsable;
};
TLX_RECORD(TypeNetEntrepriseVRTAvant12_0_0, Ident, Raisonsociale, Adresse1, Adresse2, Adresse3, Adresse4,
           CodePostal, Ville, IdentPays, TelephoneFixe, NumeroFax, IdentDomaineProfessionnel,
           IdentCiviliteResponsable, NomResponsable, PrenomResponsable, IdentFonctionResponsable,
           TelephoneFixeResponsable, NumeroFaxResponsable)

using TNetEntreprise_Base = TNetXiBrvType<TypeEntreprise, TypeNetEntreprise>;
class TNetEntreprise : public TNetEntreprise_Base {
    TLX_CLASS(TNetEntreprise, TNetEntreprise_Base)
public:
    using TNetEntreprise_Base::TNetEntreprise_Base;
    void StockeVersArticle(const TypeNetEntreprise& AStocke, TypeEntreprise& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeEntreprise& AArticle, TypeNetEntreprise& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

#define TLX_NET_ENTREPRISE_ANCIEN(Classe, Stocke)                                                            \
    using Classe##_Base = TNetXiBrvTypeAncien<TypeEntreprise, Stocke>;                                        \
    class Classe : public Classe##_Base {                                                                     \
        TLX_CLASS(Classe, Classe##_Base)                                                                      \
    public:                                                                                                   \
        using Classe##_Base::Classe##_Base;                                                                   \
        void StockeVersArticle(const Stocke& AStocke, TypeEntreprise& AArticle, uint8_t AAction,             \
                               ComPtr<IResultat>& AErreur) override;                                          \
    };

TLX_NET_ENTREPRISE_ANCIEN(TNetEntrepriseVRTAvant22_0_0, TypeNetEntrepriseVRTAvant22_0_0)
TLX_NET_ENTREPRISE_ANCIEN(TNetEntrepriseVRTAvantBrivel, TypeNetEntrepriseVRTAvantBrivel)
TLX_NET_ENTREPRISE_ANCIEN(TNetEntrepriseVRTAvant12_0_0, TypeNetEntrepriseVRTAvant12_0_0)

// The responsible person an older company kept inside: numbers in the civilities and functions
// tables, texts as stored (empty where the layout had none).
struct TypeInfosResponsableEntreprise {
    uint32_t NumeroCiviliteResponsable = 0;
    uint32_t NumeroFonctionResponsable = 0;
    uint32_t NumeroCoordonnees = 0; // never used
    String Nom;
    String Prenom;
    String TelephoneFixeResponsable;
    String EmailResponsable;
    String IndicatifMobileResponsable;
    String NumeroMobileReponsable;
    String FaxResponsable;
};

class TConvertisseurEntrepriseVrtAvant22_0_0 : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurEntrepriseVrtAvant22_0_0, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    static constexpr const char16_t* Nom = u"TransfertResponsableEntrepriseVersMaitreDeStage";
    explicit TConvertisseurEntrepriseVrtAvant22_0_0(TBaseXi* ABaseXi) : TObjetInterfacable(false), FBaseXi(ABaseXi) {}

    // One entry per company ident: a second recording replaces the first.
    void MemoriserResponsable(uint32_t AIdentEntreprise, const TypeInfosResponsableEntreprise& AInfos) {
        FResponsables[AIdentEntreprise] = AInfos;
    }
    const std::map<uint32_t, TypeInfosResponsableEntreprise>& Responsables() const { return FResponsables; }
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

private:
    TBaseXi* FBaseXi;
    std::map<uint32_t, TypeInfosResponsableEntreprise> FResponsables;
};

class TInstanciateurEntreprise {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// SIEGESOCIAL ------------------------------------------------------------------------------------

struct TypeNetSiegeSocial {
    uint32_t Ident;
    String Nom;
    uint32_t IdentCoordonnees;
    String NoSIRET;
    String NoURSSAF;
    uint32_t IdentCompagnieAssurance;
    String PoliceAssurance;
};
TLX_RECORD(TypeNetSiegeSocial, Ident, Nom, IdentCoordonnees, NoSIRET, NoURSSAF, IdentCompagnieAssurance,
           PoliceAssurance)

using TNetSiegeSocial_Base = TNetXiBrvType<TypeSiegeSocial, TypeNetSiegeSocial>;
class TNetSiegeSocial : public TNetSiegeSocial_Base {
    TLX_CLASS(TNetSiegeSocial, TNetSiegeSocial_Base)
public:
    using TNetSiegeSocial_Base::TNetSiegeSocial_Base;
    void StockeVersArticle(const TypeNetSiegeSocial& AStocke, TypeSiegeSocial& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSiegeSocial& AArticle, TypeNetSiegeSocial& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurSiegeSocial {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// STRUCTUREACCUEIL -------------------------------------------------------------------------------

struct TypeNetStructureAccueil {
    uint32_t Ident;
    String Nom;
    uint32_t IdentCoordonnees;
};
TLX_RECORD(TypeNetStructureAccueil, Ident, Nom, IdentCoordonnees)

using TNetStructureAccueil_Base = TNetXiBrvType<TypeStructureAccueil, TypeNetStructureAccueil>;
class TNetStructureAccueil : public TNetStructureAccueil_Base {
    TLX_CLASS(TNetStructureAccueil, TNetStructureAccueil_Base)
public:
    using TNetStructureAccueil_Base::TNetStructureAccueil_Base;
    void StockeVersArticle(const TypeNetStructureAccueil& AStocke, TypeStructureAccueil& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeStructureAccueil& AArticle, TypeNetStructureAccueil& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurStructureAccueil {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Lists of one text: DOMAINEPROFESSIONNEL, METIER, FONCTIONENTREPRISE -----------------------------

#define TLX_NET_LISTE_ENTREPRISE(Classe, Article, Stocke, Champ)                                             \
    struct Stocke {                                                                                           \
        uint32_t Ident;                                                                                       \
        String Champ;                                                                                         \
    };                                                                                                        \
    TLX_RECORD(Stocke, Ident, Champ)                                                                          \
    using Classe##_Base = TNetXiBrvType<Article, Stocke>;                                                     \
    class Classe : public Classe##_Base {                                                                     \
        TLX_CLASS(Classe, Classe##_Base)                                                                      \
    public:                                                                                                   \
        using Classe##_Base::Classe##_Base;                                                                   \
        void StockeVersArticle(const Stocke& AStocke, Article& AArticle, uint8_t,                             \
                               ComPtr<IResultat>&) override {                                                 \
            AArticle.Ident = AStocke.Ident;                                                                   \
            AArticle.Champ = AStocke.Champ;                                                                   \
        }                                                                                                     \
        void ArticleVersStocke(const Article& AArticle, Stocke& AStocke, uint8_t, uint32_t,                   \
                               ComPtr<IResultat>&) override {                                                 \
            AStocke = Stocke{AArticle.Ident, AArticle.Champ};                                                 \
        }                                                                                                     \
    };

#define TLX_NET_LISTE_ENTREPRISE_ANCIEN(Classe, Article, Stocke, Champ, N)                                   \
    struct Stocke {                                                                                           \
        uint32_t Ident;                                                                                       \
        TypeChaineCourte<N> Champ;                                                                            \
    };                                                                                                        \
    TLX_RECORD(Stocke, Ident, Champ)                                                                          \
    using Classe##_Base = TNetXiBrvTypeAncien<Article, Stocke>;                                               \
    class Classe : public Classe##_Base {                                                                     \
        TLX_CLASS(Classe, Classe##_Base)                                                                      \
    public:                                                                                                   \
        using Classe##_Base::Classe##_Base;                                                                   \
        void StockeVersArticle(const Stocke& AStocke, Article& AArticle, uint8_t,                             \
                               ComPtr<IResultat>&) override {                                                 \
            AArticle.Ident = AStocke.Ident;                                                                   \
            AArticle.Champ = TexteStocke(AStocke.Champ);                                            \
        }                                                                                                     \
    };

TLX_NET_LISTE_ENTREPRISE(TNetDomaineProfessionnel, TypeDomaineProfessionnel, TypeNetDomaineProfessionnel, Libelle)
TLX_NET_LISTE_ENTREPRISE_ANCIEN(TNetDomaineProfessionnelBrvAvant2000, TypeDomaineProfessionnel,
                                TypeNetDomaineProfessionnelBrvAvant2000, Libelle, 45)
TLX_NET_LISTE_ENTREPRISE(TNetMetier, TypeMetier, TypeNetMetier, Libelle)
TLX_NET_LISTE_ENTREPRISE(TNetFonctionEntreprise, TypeFonctionEntreprise, TypeNetFonctionEntreprise, Nom)
TLX_NET_LISTE_ENTREPRISE_ANCIEN(TNetFonctionEntrepriseBrvAvant20_0_0, TypeFonctionEntreprise,
                                TypeNetFonctionEntrepriseBrvAvant20_0_0, Nom, 30)

class TInstanciateurDomaineProfessionnel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurMetier {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurFonctionEntreprise {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// SECTEURDACTIVITE -------------------------------------------------------------------------------

struct TypeNetSecteurDActivite {
    uint32_t Ident;
    TypeOrigineCreationSecteurDActivite OrigineCreation;
    String Libelle;
    uint32_t Ordre;
};
TLX_RECORD(TypeNetSecteurDActivite, Ident, OrigineCreation, Libelle, Ordre)

struct TypeNetSecteurDActiviteVrtAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte30 Libelle;
};
TLX_RECORD(TypeNetSecteurDActiviteVrtAvantBrivel, Ident, Libelle)

using TNetSecteurDActivite_Base = TNetXiBrvType<TypeSecteurDActivite, TypeNetSecteurDActivite>;
class TNetSecteurDActivite : public TNetSecteurDActivite_Base {
    TLX_CLASS(TNetSecteurDActivite, TNetSecteurDActivite_Base)
public:
    using TNetSecteurDActivite_Base::TNetSecteurDActivite_Base;
    // The order in lists is carried both ways.
    void StockeVersArticle(const TypeNetSecteurDActivite& AStocke, TypeSecteurDActivite& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSecteurDActivite& AArticle, TypeNetSecteurDActivite& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetSecteurDActiviteVrtAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeSecteurDActivite, TypeNetSecteurDActiviteVrtAvantBrivel>;
class TNetSecteurDActiviteVrtAvantBrivel : public TNetSecteurDActiviteVrtAvantBrivel_Base {
    TLX_CLASS(TNetSecteurDActiviteVrtAvantBrivel, TNetSecteurDActiviteVrtAvantBrivel_Base)
public:
    using TNetSecteurDActiviteVrtAvantBrivel_Base::TNetSecteurDActiviteVrtAvantBrivel_Base;
    void StockeVersArticle(const TypeNetSecteurDActiviteVrtAvantBrivel& AStocke, TypeSecteurDActivite& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// The five predefined sectors, made only in a table that was empty.
class TGestionnaireArticlesInitiauxSecteurDActivite : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxSecteurDActivite, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void CreerSiVide(uint32_t ANombreAvant) override;
};

class TInstanciateurSecteurDActivite {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
