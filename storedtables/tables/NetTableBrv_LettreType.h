#pragma once
// The stored letter templates ("LETTRETYPE"), the layout the product family shares:
//
//   TypeNetLettreTypeCP: Ident u32 | _OrigineCreation i32 | Libelle string | _Categorie i32 |
//     IdentLettreTypeSuivante u32 (an ident in memory too) | DelaiLettreTypeSuivante u32 |
//     IdentFichierExterne u32 (required) | DateCreation date | _GenreDestinataire i32 |
//     _GenreCible i32 | ProposeeParDefaut bool | ProduitsUtilisateurs 1 byte |
//     _OptionsVisibilite u32 | FichierPresent bool | IdentEntete u32 (optional)
//
// Older layouts, read only:
//   this product before 16   Ident | Libelle sc40 | Categorie 1 byte | TypeDestinataire 1 byte |
//                            NomDuFichier sc255 | DateCreation | FichierPresent | Modifiable | EstDefaut
//   marks product before 12  Ident | Libelle sc20 | Categorie 1 byte | IdentLettreTypeSuivante |
//                            Delai | NomDuFichier sc255 | DateCreation | FichierPresent | EstUnModele
//   any before 20            the current fields without IdentEntete, _OptionsVisibilite as i32
//
// The two oldest name their document by its file name: the name goes through the external-file
// path rule and becomes a record of kind 2 (letters); a name the rule refuses makes no record and
// the template is left out with an error; no record made (no folder for letters) leaves it out
// silently. Every template read is extracted.
//
// The predefined templates: for each of the product's (tables/schoollife/TableCP_LettreType.h),
// the template of the same recipient and origin keeps its number and gets its label back (a
// user's template holding that label first takes the label followed by "_1", "_2"...); a
// missing one is made from its document, found in the folder of letters, else of originals (a
// missing document leaves it unmade).
//
// Records of files, and the predefined templates' labels, documents and creation, go through the
// base's external-file store and letter-template service when the base's list of service
// proxies holds them. A base read before its services are made (or with the calls below not
// installed) has the table's checked operations do the same writes, so nothing is lost.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "storedtables/tables/NetTableBrv_FichierExterne.h"
#include "tables/schoollife/TableBrv_LettreType.h"

#include <memory>

class TFluxSerialisable;
class TXiFichierExterne;

// The calls to the base's services the stored letter templates make, each given the service
// the base's list holds under its interface (the store under IIDServiceFichierExterneStocke, the
// templates under IIDServiceLettreTypeStocke). The services lie above the stored tables: their
// unit installs the calls. A call raises when the service refuses.
struct TypeAppelsServicesLettreType {
    // A record of a file of that kind without content: its number.
    uint32_t (*CreerEnregistrement)(IInterface* AFichiers, const String& ANomRelatif, uint32_t AGenre) = nullptr;
    // The record's size and checksum from the content; the store's answer.
    bool (*ModifierEnregistrement)(IInterface* AFichiers, uint32_t AFichier, TFluxSerialisable* AFlux) = nullptr;
    void (*ModifierLibelle)(IInterface* ALettres, uint32_t ALettre, const String& ALibelle) = nullptr;
    // The template's file rewritten with its record.
    void (*ModifierEnregistrementStreamFichier)(IInterface* ALettres, uint32_t ALettre,
                                                TFluxSerialisable* AFlux) = nullptr;
    // A predefined template made with its document: its number.
    uint32_t (*CreerPredefinie)(IInterface* ALettres, const TLettreTypePredefinie& AModele, TFluxSerialisable* AFlux,
                                const TDateTime& ADateCreation) = nullptr;
};
void InstallerAppelsServicesLettreType(const TypeAppelsServicesLettreType& AAppels);
inline constexpr TGUID IIDServiceLettreTypeStocke = TGUID::Parse("{03D0FE5C-6DBD-4565-9432-513B787B8AC8}");

#define TLX_MEMBRES_LETTRETYPE(TypeOptions)                                                                  \
    uint32_t Ident;                                                                                          \
    int32_t _OrigineCreation;                                                                                \
    String Libelle;                                                                                          \
    int32_t _Categorie;                                                                                      \
    uint32_t IdentLettreTypeSuivante;                                                                        \
    uint32_t DelaiLettreTypeSuivante;                                                                        \
    uint32_t IdentFichierExterne;                                                                            \
    TDateTime DateCreation;                                                                                  \
    int32_t _GenreDestinataire;                                                                              \
    int32_t _GenreCible;                                                                                     \
    bool ProposeeParDefaut;                                                                                  \
    TypeProduitsMessage ProduitsUtilisateurs;                                                                \
    TypeOptions _OptionsVisibilite;                                                                          \
    bool FichierPresent;
struct TypeNetLettreTypeCP {
    TLX_MEMBRES_LETTRETYPE(uint32_t)
    uint32_t IdentEntete;
};
struct TypeNetLettreTypeBrvAvant20_0_0 {
    TLX_MEMBRES_LETTRETYPE(int32_t)
};
#undef TLX_MEMBRES_LETTRETYPE
TLX_RECORD(TypeNetLettreTypeCP, Ident, _OrigineCreation, Libelle, _Categorie, IdentLettreTypeSuivante,
           DelaiLettreTypeSuivante, IdentFichierExterne, DateCreation, _GenreDestinataire, _GenreCible,
           ProposeeParDefaut, ProduitsUtilisateurs, _OptionsVisibilite, FichierPresent, IdentEntete)
TLX_RECORD(TypeNetLettreTypeBrvAvant20_0_0, Ident, _OrigineCreation, Libelle, _Categorie,
           IdentLettreTypeSuivante, DelaiLettreTypeSuivante, IdentFichierExterne, DateCreation,
           _GenreDestinataire, _GenreCible, ProposeeParDefaut, ProduitsUtilisateurs, _OptionsVisibilite,
           FichierPresent)

struct TypeNetLettreTypeTlxAvant16_0_0 {
    uint32_t Ident;
    TypeChaineCourte40 Libelle;
    uint8_t Categorie;        // TypeGenreModeleCourrierTlx
    uint8_t TypeDestinataire; // TypeGenreDestinataireCourrierTlx
    TypeChaineCourte255 NomDuFichier;
    TDateTime DateCreation;
    bool FichierPresent;
    bool Modifiable;
    bool EstDefaut;
};
TLX_RECORD(TypeNetLettreTypeTlxAvant16_0_0, Ident, Libelle, Categorie, TypeDestinataire, NomDuFichier,
           DateCreation, FichierPresent, Modifiable, EstDefaut)

struct TypeNetLettreTypeVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte20 Libelle;
    uint8_t Categorie; // TypeGenreModeleCourrierVRT
    uint32_t IdentLettreTypeSuivante;
    uint32_t Delai;
    TypeChaineCourte255 NomDuFichier;
    TDateTime DateCreation;
    bool FichierPresent;
    bool EstUnModele;
};
TLX_RECORD(TypeNetLettreTypeVRTAvant12_0_0, Ident, Libelle, Categorie, IdentLettreTypeSuivante, Delai,
           NomDuFichier, DateCreation, FichierPresent, EstUnModele)

// What the stored messages share ------------------------------------------------------------------

// The kinds of person of the messages before 20 (a staff kind more): 0..2 kept, 3 and 4 staff,
// 5 internship tutors, 6 inspectors, 7 companies, any other teachers.
int32_t GenreIndividuMessageAvant20(int64_t AGenre);
// The visibility options of this product's bases before 20 in today's numbering (0 when unknown).
uint32_t OptionsVisibiliteTlxAvant20(int64_t AOptions);
// The base that owns the net table was written by that product (false without a base).
bool BaseEcriteParProduit(TNetXiCommunProduits* ANetTable, TypeProduitVeltrane AProduit);
// The table of people of that kind (0..6); nil for another kind.
TXiClientServeur_* TablePersonnesMessage(TNetXi* ANetTable, int64_t AGenre);
// "Name First-name" of the person of that kind and number; empty when there is none.
String NomPrenomPersonneMessage(TNetXi* ANetTable, int64_t AGenre, uint32_t ANumero);
// The record of an external file of that kind that an older layout names by its file name
// (trimmed of blanks and control characters), made by the base's file store when its list holds
// it: 0 when none could be made (no external-file table, no folder for the kind, or the store
// refused). A name the path rule refuses raises
// EExceptionDeserialisationArticle: the article is left out and the name reported.
uint32_t FichierExterneDeNomAncien(TNetXi* ANetTable, const String& ANom, uint32_t AGenre);

// Current layout ----------------------------------------------------------------------------------

using TNetLettreTypeCP_Base = TNetXiCommunProduitsType<TypeLettreTypeCP, TypeNetLettreTypeCP>;

class TNetLettreTypeCP : public TNetLettreTypeCP_Base {
    TLX_CLASS(TNetLettreTypeCP, TNetLettreTypeCP_Base)
public:
    using TNetLettreTypeCP_Base::TNetLettreTypeCP_Base;
    void StockeVersArticle(const TypeNetLettreTypeCP& AStocke, TypeLettreTypeCP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeLettreTypeCP& AArticle, TypeNetLettreTypeCP& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetLettreType : public TNetLettreTypeCP {
    TLX_CLASS(TNetLettreType, TNetLettreTypeCP)
public:
    using TNetLettreTypeCP::TNetLettreTypeCP;
};

// Older layouts -----------------------------------------------------------------------------------

#define TLX_LETTRETYPE_ANCIEN(Classe, TypeNet)                                                               \
    using Classe##_Base = TNetXiCommunProduitsTypeAncien<TypeLettreTypeCP, TypeNet>;                         \
    class Classe : public Classe##_Base {                                                                    \
        TLX_CLASS(Classe, Classe##_Base)                                                                     \
    public:                                                                                                  \
        using Classe##_Base::Classe##_Base;                                                                  \
        void StockeVersArticle(const TypeNet& AStocke, TypeLettreTypeCP& AArticle, uint8_t AAction,          \
                               ComPtr<IResultat>& AErreur) override;                                         \
    };

TLX_LETTRETYPE_ANCIEN(TNetLettreTypeTlxAvant16_0_0, TypeNetLettreTypeTlxAvant16_0_0)
TLX_LETTRETYPE_ANCIEN(TNetLettreTypeVRTAvant12_0_0, TypeNetLettreTypeVRTAvant12_0_0)
TLX_LETTRETYPE_ANCIEN(TNetLettreTypeBrvAvant20_0_0, TypeNetLettreTypeBrvAvant20_0_0)
#undef TLX_LETTRETYPE_ANCIEN

// Predefined templates ----------------------------------------------------------------------------

class TGestionnaireArticlesInitiauxLettreType : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxLettreType, TGestionnaireArticlesInitiauxBrivel)
public:
    // AProduit: the running program's product (this product's and the family's templates for
    // PVQ_TLX, the marks product's for PVQ_VARENTA, both for PVQ_BRIVEL).
    TGestionnaireArticlesInitiauxLettreType(TBaseXi* ABaseXi, TypeProduitVeltrane AProduit)
        : TGestionnaireArticlesInitiauxBrivel(ABaseXi), FProduit(AProduit) {}
    void Creer(bool ARechercheSeule) override;

private:
    uint32_t Assurer(TXiLettreType& ATable, const TLettreTypePredefinie& AModele, bool ARechercheSeule);
    // The label back on the template, a user's template of that label and recipient renamed
    // first.
    void RendreLibelle(TXiLettreType& ATable, uint32_t ANumero, const String& ALibelle,
                       TypeGenreIndividuMessage ADestinataire);

    TypeProduitVeltrane FProduit;
};

// The template's document, as the templates' folder (else the originals') holds it; nil when the
// folder of letters does not exist or neither folder has the file (the caller's stream).
std::unique_ptr<TFluxSerialisable> ChargerFichierLettreType(TXiLettreType& ATable, const String& ANomFichier);

class TInstanciateurLettreType {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
