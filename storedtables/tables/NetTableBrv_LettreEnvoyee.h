#pragma once
// The stored letters sent ("LETTREENVOYEE") and signatures ("SIGNATURE").
//
//   TypeNetLettreEnvoyeeCP: Ident u32 | _GenreDestinataire i32 | NomDestinataire string |
//     IdentDestinataire u32 | _GenreCible i32 | NomCible string | NomClasseCible string |
//     IdentCible u32 | _Categorie i32 | DateEnvoi date | IdentFichierExterne u32 (required) |
//     LibelleLettreType string | IdentLettreType u32 (optional) | ProduitEnvoyeur 1 byte |
//     IdentEntete u32 (optional) | Media 1 byte
//   The recipient and the target are read against the table their kind names (optional; a kind
//   outside 0..6 names nothing, without error).
//
// Older layouts, read only:
//   this product before 16   Ident | GenreDestinataire 1 byte | Categorie 1 byte | IdentRessource |
//                            Date | Commentaire sc50 | NomFichierArchive sc255 | IdentLettreType
//   marks product before 12  Ident | GenreRessource u16 | IdentRessource | Date | IdentLettreType |
//                            Commentaire string | NomFichierArchive string | CategorieCourrier u16
//   before 20                the current fields up to IdentLettreType, then ProduitEnvoyeur (u32
//                            for this product, 1 byte for the marks product); the stored kinds
//                            0..7 with two staff kinds: this product's 3 and 4 are council
//                            participants translated to staff members by the councils' readers
//                            ("PresidentConseilTlxAvantBrivel", "AutreParticipantConseilTlxAvantBrivel";
//                            none without them), the marks product's 4 is staff, 5 tutors.
//   The two oldest name their archive by its file name (kind 3, as the letter templates do);
//   the names of people come from their rows ("Name First-name").
//
//   TypeNetSignatureCP: Ident u32 | OrigineCreation 1 byte | Libelle string | Logo bytes
//   Stored from 22. Bases whose application is "TLX" get "Signature 1" and "Signature 2" when
//   empty, "Signature 2" alone with one signature; those of "VARENTA" each label they lack.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/messaging/TableBrv_Signature.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"

struct TypeNetLettreEnvoyeeCP {
    uint32_t Ident;
    int32_t _GenreDestinataire;
    String NomDestinataire;
    uint32_t IdentDestinataire;
    int32_t _GenreCible;
    String NomCible;
    String NomClasseCible;
    uint32_t IdentCible;
    int32_t _Categorie;
    TDateTime DateEnvoi;
    uint32_t IdentFichierExterne;
    String LibelleLettreType;
    uint32_t IdentLettreType;
    TypeProduitMessage ProduitEnvoyeur;
    uint32_t IdentEntete;
    TypeMediaLettreEnvoyee Media;
};
TLX_RECORD(TypeNetLettreEnvoyeeCP, Ident, _GenreDestinataire, NomDestinataire, IdentDestinataire, _GenreCible,
           NomCible, NomClasseCible, IdentCible, _Categorie, DateEnvoi, IdentFichierExterne,
           LibelleLettreType, IdentLettreType, ProduitEnvoyeur, IdentEntete, Media)

struct TypeNetLettreEnvoyeeTlxAvant16_0_0 {
    uint32_t Ident;
    uint8_t GenreDestinataire; // TypeGenreDestinataireCourrier
    uint8_t Categorie;         // TypeGenreModeleCourrierTlx
    uint32_t IdentRessource;
    TDateTime Date;
    TypeChaineCourte50 Commentaire;
    TypeChaineCourte255 NomFichierArchive;
    uint32_t IdentLettreType;
};
TLX_RECORD(TypeNetLettreEnvoyeeTlxAvant16_0_0, Ident, GenreDestinataire, Categorie, IdentRessource, Date,
           Commentaire, NomFichierArchive, IdentLettreType)

struct TypeNetLettreEnvoyeeVRTAvant12_0_0 {
    uint32_t Ident;
    uint16_t GenreRessource;
    uint32_t IdentRessource;
    TDateTime Date;
    uint32_t IdentLettreType;
    String Commentaire;
    String NomFichierArchive;
    uint16_t CategorieCourrier; // TypeGenreModeleCourrierVRT
};
TLX_RECORD(TypeNetLettreEnvoyeeVRTAvant12_0_0, Ident, GenreRessource, IdentRessource, Date, IdentLettreType,
           Commentaire, NomFichierArchive, CategorieCourrier)

#define TLX_MEMBRES_LETTREENVOYEE_AVANT20(TypeProduit)                                                       \
    uint32_t Ident;                                                                                          \
    int32_t _GenreDestinataire;                                                                              \
    String NomDestinataire;                                                                                  \
    uint32_t IdentDestinataire;                                                                              \
    int32_t _GenreCible;                                                                                     \
    String NomCible;                                                                                         \
    String NomClasseCible;                                                                                   \
    uint32_t IdentCible;                                                                                     \
    int32_t _Categorie;                                                                                      \
    TDateTime DateEnvoi;                                                                                     \
    uint32_t IdentFichierExterne;                                                                            \
    String LibelleLettreType;                                                                                \
    uint32_t IdentLettreType;                                                                                \
    TypeProduit ProduitEnvoyeur;
struct TypeNetLettreEnvoyeeTlxAvant20_0_0 {
    TLX_MEMBRES_LETTREENVOYEE_AVANT20(uint32_t)
};
struct TypeNetLettreEnvoyeeVRTAvant20_0_0 {
    TLX_MEMBRES_LETTREENVOYEE_AVANT20(TypeProduitMessage)
};
#undef TLX_MEMBRES_LETTREENVOYEE_AVANT20
TLX_RECORD(TypeNetLettreEnvoyeeTlxAvant20_0_0, Ident, _GenreDestinataire, NomDestinataire, IdentDestinataire,
           _GenreCible, NomCible, NomClasseCible, IdentCible, _Categorie, DateEnvoi, IdentFichierExterne,
           LibelleLettreType, IdentLettreType, ProduitEnvoyeur)
TLX_RECORD(TypeNetLettreEnvoyeeVRTAvant20_0_0, Ident, _GenreDestinataire, NomDestinataire, IdentDestinataire,
           _GenreCible, NomCible, NomClasseCible, IdentCible, _Categorie, DateEnvoi, IdentFichierExterne,
           LibelleLettreType, IdentLettreType, ProduitEnvoyeur)

using TypeNetSignatureCP = TypeSignatureCP;

// What the stored letters and text messages share ----------------------------------------------

// The person of a kind (below AGenreMax, else none without error), optional.
uint32_t LirePersonneMessage(TNetXi* ANetTable, int64_t AGenre, int64_t AGenreMax, uint32_t AIdent,
                             ComPtr<IResultat>& AErreur);
uint32_t EcrirePersonneMessage(TNetXi* ANetTable, int64_t AGenre, int64_t AGenreMax, uint32_t ANumero,
                               ComPtr<IResultat>& AErreur);
// The person of a kind stored before 20 (this product's numbering when ATlx, else the marks
// product's), a required reference; an unknown kind reports AErreurGenre and gives 0.
uint32_t LirePersonneMessageAvant20(TNetXi* ANetTable, bool ATlx, int64_t AGenre, uint32_t AIdent,
                                    const String& AErreurGenre, ComPtr<IResultat>& AErreur);
// The name of the class of the pupil on that day; empty when none.
String ClasseDeLEleveMessage(TNetXi* ANetTable, uint32_t AEleve, TDateTime ADate);

// Sent letters ------------------------------------------------------------------------------------

using TNetLettreEnvoyeeCP_Base = TNetXiCommunProduitsType<TypeLettreEnvoyeeCP, TypeNetLettreEnvoyeeCP>;

class TNetLettreEnvoyeeCP : public TNetLettreEnvoyeeCP_Base {
    TLX_CLASS(TNetLettreEnvoyeeCP, TNetLettreEnvoyeeCP_Base)
public:
    using TNetLettreEnvoyeeCP_Base::TNetLettreEnvoyeeCP_Base;
    void StockeVersArticle(const TypeNetLettreEnvoyeeCP& AStocke, TypeLettreEnvoyeeCP& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeLettreEnvoyeeCP& AArticle, TypeNetLettreEnvoyeeCP& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;

protected:
    virtual void ConvertirPersonnesLecture(const TypeNetLettreEnvoyeeCP& AStocke,
                                           TypeLettreEnvoyeeCP& AArticle, ComPtr<IResultat>& AErreur) = 0;
    virtual void ConvertirPersonnesEcriture(const TypeLettreEnvoyeeCP& AArticle,
                                            TypeNetLettreEnvoyeeCP& AStocke, ComPtr<IResultat>& AErreur) = 0;
};

class TNetLettreEnvoyee : public TNetLettreEnvoyeeCP {
    TLX_CLASS(TNetLettreEnvoyee, TNetLettreEnvoyeeCP)
public:
    using TNetLettreEnvoyeeCP::TNetLettreEnvoyeeCP;

protected:
    void ConvertirPersonnesLecture(const TypeNetLettreEnvoyeeCP& AStocke, TypeLettreEnvoyeeCP& AArticle,
                                   ComPtr<IResultat>& AErreur) override;
    void ConvertirPersonnesEcriture(const TypeLettreEnvoyeeCP& AArticle, TypeNetLettreEnvoyeeCP& AStocke,
                                    ComPtr<IResultat>& AErreur) override;
};

#define TLX_LETTREENVOYEE_ANCIEN(Classe, TypeNet)                                                            \
    using Classe##_Base = TNetXiCommunProduitsTypeAncien<TypeLettreEnvoyeeCP, TypeNet>;                      \
    class Classe : public Classe##_Base {                                                                    \
        TLX_CLASS(Classe, Classe##_Base)                                                                     \
    public:                                                                                                  \
        using Classe##_Base::Classe##_Base;                                                                  \
        void StockeVersArticle(const TypeNet& AStocke, TypeLettreEnvoyeeCP& AArticle, uint8_t AAction,       \
                               ComPtr<IResultat>& AErreur) override;                                         \
    };

TLX_LETTREENVOYEE_ANCIEN(TNetLettreEnvoyeeTlxAvant16_0_0, TypeNetLettreEnvoyeeTlxAvant16_0_0)
TLX_LETTREENVOYEE_ANCIEN(TNetLettreEnvoyeeVRTAvant12_0_0, TypeNetLettreEnvoyeeVRTAvant12_0_0)
TLX_LETTREENVOYEE_ANCIEN(TNetLettreEnvoyeeTlxAvant20_0_0, TypeNetLettreEnvoyeeTlxAvant20_0_0)
TLX_LETTREENVOYEE_ANCIEN(TNetLettreEnvoyeeVRTAvant20_0_0, TypeNetLettreEnvoyeeVRTAvant20_0_0)
#undef TLX_LETTREENVOYEE_ANCIEN

class TInstanciateurLettreEnvoyee {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Signatures --------------------------------------------------------------------------------------

using TNetSignatureCP_Base = TNetXiCommunProduitsType<TypeSignatureCP, TypeNetSignatureCP>;

class TNetSignatureCP : public TNetSignatureCP_Base {
    TLX_CLASS(TNetSignatureCP, TNetSignatureCP_Base)
public:
    using TNetSignatureCP_Base::TNetSignatureCP_Base;
    void StockeVersArticle(const TypeNetSignatureCP& AStocke, TypeSignatureCP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSignatureCP& AArticle, TypeNetSignatureCP& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetSignature : public TNetSignatureCP {
    TLX_CLASS(TNetSignature, TNetSignatureCP)
public:
    using TNetSignatureCP::TNetSignatureCP;
};

// Each label missing ("Signature 1", "Signature 2") is made, whatever ARechercheSeule.
class TGestionnaireArticlesInitiauxSignatureVA : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxSignatureVA, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

// Both in an empty table, "Signature 2" alone with one row, whatever ARechercheSeule.
class TGestionnaireArticlesInitiauxSignatureTlx : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxSignatureTlx, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurSignature {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
