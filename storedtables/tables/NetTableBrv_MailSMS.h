#pragma once
// The stored mail templates ("MAILTYPE"), text-message templates ("SMSTYPE") and text messages
// sent ("SMSENVOYE"), in the layouts the product family shares.
//
//   TypeNetMailTypeCP: Ident u32 | _OrigineCreation i32 | _Categorie i32 | Libelle string |
//     Objet string | Texte string | ProduitsUtilisateurs 1 byte | _OptionsVisibilite u32
//     (stored from 20 whatever the product; no older layout)
//   TypeNetSMSTypeCP: Ident u32 | _OrigineCreation i32 | _GenreDestinataire i32 | _Categorie i32 |
//     Libelle string | Texte string | ProposeParDefaut bool | ProduitsUtilisateurs 1 byte |
//     _OptionsVisibilite u32
//   TypeNetSMSEnvoyeCP: Ident u32 | VASMID string | DateEnvoi date | _GenreCible i32 | NomCible
//     string | NomClasseCible string | IdentCible u32 | _GenreDestinataire i32 | NomDestinataire
//     string | TelDestinataire string | IdentDestinataire u32 | LibelleSMSType string |
//     IdentSMSType u32 (optional) | Texte string | CodeStatut i32 | Erreur string | Cout f64 |
//     ProduitEnvoyeur 1 byte | EstExtrait bool
//   The people of a message sent are read against the table of their kind (0..5; any other
//   kind names nothing, without error).
//
// Older layouts, read only (the templates and messages of bases below 20 of the family's format
// are not stored):
//   templates  this product before 16: Ident | GenreDestinataire 1 byte | Categorie 1 byte |
//              Libelle sc20 | Texte sc160 | EstDefaut
//              marks product before 12: Ident | Libelle sc20 | Texte sc160 | Destinataire 1 byte |
//              GenreInfo 1 byte
//              before 20: the current fields, _OptionsVisibilite as i32
//   sent       this product before 16: Ident | VASMID sc15 | DateEnvoi | GenreDestinataire 1 byte |
//              IdentDestinataire | IdentSMSType | Telephone sc20 | CodeStatut | Erreur sc100 |
//              Cout | Texte sc160
//              marks product before 12: Ident | VASMID sc15 | DateEnvoi | GenreRessource 1 byte |
//              IdentRessource | IdentSMSType | Texte sc160 | Destinataire sc46 |
//              TelDestinataire sc20 | CodeStatut | Erreur sc100 | Cout
//              before 20: the current fields (this product's ProduitEnvoyeur a u32), the kinds
//              read as the sent letters of those bases read them
//
// A new base gets the four absence and lateness templates (looked up, and made when missing,
// at every opening) and, when the table was empty, the teachers' welcome message.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/messaging/TableBrv_MailType.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/schoollife/TableBrv_SMSType.h"

using TypeNetMailTypeCP = TypeMailTypeCP;
using TypeNetSMSTypeCP = TypeSMSTypeCP;

struct TypeNetSMSTypeTlxAvant16_0_0 {
    uint32_t Ident;
    uint8_t GenreDestinataire; // TypeGenreDestinataireCourrier
    uint8_t Categorie;         // TypeGenreModeleCourrier
    TypeChaineCourte20 Libelle;
    TypeChaineCourte160 Texte;
    bool EstDefaut;
};
TLX_RECORD(TypeNetSMSTypeTlxAvant16_0_0, Ident, GenreDestinataire, Categorie, Libelle, Texte, EstDefaut)

struct TypeNetSMSTypeVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte20 Libelle;
    TypeChaineCourte160 Texte;
    uint8_t Destinataire; // TypeDestinataireSMSType
    uint8_t GenreInfo;    // TypeGenreInfoSMS
};
TLX_RECORD(TypeNetSMSTypeVRTAvant12_0_0, Ident, Libelle, Texte, Destinataire, GenreInfo)

struct TypeNetSMSTypeBrvAvant20_0_0 {
    uint32_t Ident;
    int32_t _OrigineCreation;
    int32_t _GenreDestinataire;
    int32_t _Categorie;
    String Libelle;
    String Texte;
    bool ProposeParDefaut;
    TypeProduitsMessage ProduitsUtilisateurs;
    int32_t _OptionsVisibilite;
};
TLX_RECORD(TypeNetSMSTypeBrvAvant20_0_0, Ident, _OrigineCreation, _GenreDestinataire, _Categorie, Libelle,
           Texte, ProposeParDefaut, ProduitsUtilisateurs, _OptionsVisibilite)

#define TLX_MEMBRES_SMSENVOYE(TypeProduit)                                                                   \
    uint32_t Ident;                                                                                          \
    String VASMID;                                                                                           \
    TDateTime DateEnvoi;                                                                                     \
    int32_t _GenreCible;                                                                                     \
    String NomCible;                                                                                         \
    String NomClasseCible;                                                                                   \
    uint32_t IdentCible;                                                                                     \
    int32_t _GenreDestinataire;                                                                              \
    String NomDestinataire;                                                                                  \
    String TelDestinataire;                                                                                  \
    uint32_t IdentDestinataire;                                                                              \
    String LibelleSMSType;                                                                                   \
    uint32_t IdentSMSType;                                                                                   \
    String Texte;                                                                                            \
    int32_t CodeStatut;                                                                                      \
    String Erreur;                                                                                           \
    double Cout;                                                                                             \
    TypeProduit ProduitEnvoyeur;                                                                             \
    bool EstExtrait;
struct TypeNetSMSEnvoyeCP {
    TLX_MEMBRES_SMSENVOYE(TypeProduitMessage)
};
struct TypeNetSMSEnvoyeTlxAvant20_0_0 {
    TLX_MEMBRES_SMSENVOYE(uint32_t)
};
#undef TLX_MEMBRES_SMSENVOYE
TLX_RECORD(TypeNetSMSEnvoyeCP, Ident, VASMID, DateEnvoi, _GenreCible, NomCible, NomClasseCible, IdentCible,
           _GenreDestinataire, NomDestinataire, TelDestinataire, IdentDestinataire, LibelleSMSType,
           IdentSMSType, Texte, CodeStatut, Erreur, Cout, ProduitEnvoyeur, EstExtrait)
TLX_RECORD(TypeNetSMSEnvoyeTlxAvant20_0_0, Ident, VASMID, DateEnvoi, _GenreCible, NomCible, NomClasseCible,
           IdentCible, _GenreDestinataire, NomDestinataire, TelDestinataire, IdentDestinataire,
           LibelleSMSType, IdentSMSType, Texte, CodeStatut, Erreur, Cout, ProduitEnvoyeur, EstExtrait)
using TypeNetSMSEnvoyeVRTAvant20_0_0 = TypeNetSMSEnvoyeCP;

struct TypeNetSMSEnvoyeTlxAvant16_0_0 {
    uint32_t Ident;
    TypeChaineCourte15 VASMID;
    TDateTime DateEnvoi;
    uint8_t GenreDestinataire; // TypeGenreIndividuMessage
    uint32_t IdentDestinataire;
    uint32_t IdentSMSType;
    TypeChaineCourte20 Telephone;
    int32_t CodeStatut;
    TypeChaineCourte100 Erreur;
    double Cout;
    TypeChaineCourte160 Texte;
};
TLX_RECORD(TypeNetSMSEnvoyeTlxAvant16_0_0, Ident, VASMID, DateEnvoi, GenreDestinataire, IdentDestinataire,
           IdentSMSType, Telephone, CodeStatut, Erreur, Cout, Texte)

struct TypeNetSMSEnvoyeVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte15 VASMID;
    TDateTime DateEnvoi;
    uint8_t GenreRessource; // TypeGenreRessourceSMS
    uint32_t IdentRessource;
    uint32_t IdentSMSType;
    TypeChaineCourte160 Texte;
    TypeChaineCourte46 Destinataire;
    TypeChaineCourte20 TelDestinataire;
    int32_t CodeStatut;
    TypeChaineCourte100 Erreur;
    double Cout;
};
TLX_RECORD(TypeNetSMSEnvoyeVRTAvant12_0_0, Ident, VASMID, DateEnvoi, GenreRessource, IdentRessource,
           IdentSMSType, Texte, Destinataire, TelDestinataire, CodeStatut, Erreur, Cout)

// Mail templates ----------------------------------------------------------------------------------

using TNetMailTypeCP_Base = TNetXiCommunProduitsType<TypeMailTypeCP, TypeNetMailTypeCP>;
class TNetMailTypeCP : public TNetMailTypeCP_Base {
    TLX_CLASS(TNetMailTypeCP, TNetMailTypeCP_Base)
public:
    using TNetMailTypeCP_Base::TNetMailTypeCP_Base;
    void StockeVersArticle(const TypeNetMailTypeCP& AStocke, TypeMailTypeCP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeMailTypeCP& AArticle, TypeNetMailTypeCP& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetMailType : public TNetMailTypeCP {
    TLX_CLASS(TNetMailType, TNetMailTypeCP)
public:
    using TNetMailTypeCP::TNetMailTypeCP;
};

class TInstanciateurMailType {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Text-message templates --------------------------------------------------------------------------

using TNetSMSTypeCP_Base = TNetXiCommunProduitsType<TypeSMSTypeCP, TypeNetSMSTypeCP>;
class TNetSMSTypeCP : public TNetSMSTypeCP_Base {
    TLX_CLASS(TNetSMSTypeCP, TNetSMSTypeCP_Base)
public:
    using TNetSMSTypeCP_Base::TNetSMSTypeCP_Base;
    void StockeVersArticle(const TypeNetSMSTypeCP& AStocke, TypeSMSTypeCP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSMSTypeCP& AArticle, TypeNetSMSTypeCP& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetSMSType : public TNetSMSTypeCP {
    TLX_CLASS(TNetSMSType, TNetSMSTypeCP)
public:
    using TNetSMSTypeCP::TNetSMSTypeCP;
};

#define TLX_MESSAGE_ANCIEN(Classe, TypeArticleX, TypeNet)                                                    \
    using Classe##_Base = TNetXiCommunProduitsTypeAncien<TypeArticleX, TypeNet>;                             \
    class Classe : public Classe##_Base {                                                                    \
        TLX_CLASS(Classe, Classe##_Base)                                                                     \
    public:                                                                                                  \
        using Classe##_Base::Classe##_Base;                                                                  \
        void StockeVersArticle(const TypeNet& AStocke, TypeArticleX& AArticle, uint8_t AAction,              \
                               ComPtr<IResultat>& AErreur) override;                                         \
    };

TLX_MESSAGE_ANCIEN(TNetSMSTypeTlxAvant16_0_0, TypeSMSTypeCP, TypeNetSMSTypeTlxAvant16_0_0)
TLX_MESSAGE_ANCIEN(TNetSMSTypeVRTAvant12_0_0, TypeSMSTypeCP, TypeNetSMSTypeVRTAvant12_0_0)
TLX_MESSAGE_ANCIEN(TNetSMSTypeBrvAvant20_0_0, TypeSMSTypeCP, TypeNetSMSTypeBrvAvant20_0_0)

// The four absence and lateness templates, found or (unless only looking) made and protected;
// the welcome message for teachers when the table was empty.
class TGestionnaireArticlesInitiauxSMSType : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxSMSType, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
    void CreerSiVide(uint32_t ANombreAvant) override;
};

class TInstanciateurSMSType {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Text messages sent ------------------------------------------------------------------------------

using TNetSMSEnvoyeCP_Base = TNetXiCommunProduitsType<TypeSMSEnvoyeCP, TypeNetSMSEnvoyeCP>;
class TNetSMSEnvoyeCP : public TNetSMSEnvoyeCP_Base {
    TLX_CLASS(TNetSMSEnvoyeCP, TNetSMSEnvoyeCP_Base)
public:
    using TNetSMSEnvoyeCP_Base::TNetSMSEnvoyeCP_Base;
    void StockeVersArticle(const TypeNetSMSEnvoyeCP& AStocke, TypeSMSEnvoyeCP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSMSEnvoyeCP& AArticle, TypeNetSMSEnvoyeCP& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;

protected:
    virtual void ConvertirPersonnesLecture(const TypeNetSMSEnvoyeCP& AStocke, TypeSMSEnvoyeCP& AArticle,
                                           ComPtr<IResultat>& AErreur) = 0;
    virtual void ConvertirPersonnesEcriture(const TypeSMSEnvoyeCP& AArticle, TypeNetSMSEnvoyeCP& AStocke,
                                            ComPtr<IResultat>& AErreur) = 0;
};

class TNetSMSEnvoye : public TNetSMSEnvoyeCP {
    TLX_CLASS(TNetSMSEnvoye, TNetSMSEnvoyeCP)
public:
    using TNetSMSEnvoyeCP::TNetSMSEnvoyeCP;

protected:
    void ConvertirPersonnesLecture(const TypeNetSMSEnvoyeCP& AStocke, TypeSMSEnvoyeCP& AArticle,
                                   ComPtr<IResultat>& AErreur) override;
    void ConvertirPersonnesEcriture(const TypeSMSEnvoyeCP& AArticle, TypeNetSMSEnvoyeCP& AStocke,
                                    ComPtr<IResultat>& AErreur) override;
};

TLX_MESSAGE_ANCIEN(TNetSMSEnvoyeTlxAvant16_0_0, TypeSMSEnvoyeCP, TypeNetSMSEnvoyeTlxAvant16_0_0)
TLX_MESSAGE_ANCIEN(TNetSMSEnvoyeVRTAvant12_0_0, TypeSMSEnvoyeCP, TypeNetSMSEnvoyeVRTAvant12_0_0)
TLX_MESSAGE_ANCIEN(TNetSMSEnvoyeTlxAvant20_0_0, TypeSMSEnvoyeCP, TypeNetSMSEnvoyeTlxAvant20_0_0)
TLX_MESSAGE_ANCIEN(TNetSMSEnvoyeVRTAvant20_0_0, TypeSMSEnvoyeCP, TypeNetSMSEnvoyeVRTAvant20_0_0)
#undef TLX_MESSAGE_ANCIEN

class TInstanciateurSMSEnvoye {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
