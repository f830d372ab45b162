#pragma once
// The stored timetable publications ("PUBLICATION") and the settings tree of the web spaces
// ("PUBLICATIONSURINTERNET").
//
// PUBLICATION             Ident u32 | GenreRessourceEx u8 | IdentRessource u32 (the table of the
//                         kind, required) | GenrePublication u8 | DatesPublication 52 dates |
//                         IdentCalendrier u32 (optional)
//   Tlx before 20: the resource kind of the older numbering (0..6), any other is invalid
//   ("Ressource inexistante", no resource).
// PUBLICATIONSURINTERNET  Ident | IdentPere u32 (an ident, 0 at the root) | Nom string |
//                         Indice u32 | TypeVariable u32 (low byte read) | Valeur string |
//                         ValeurParDefaut string | ValeurModifie bool | Rang u32 |
//                         RangParDefaut u32 | RangModifie bool | Publie, PublieParDefaut,
//                         PublieModifie bool
//
// The settings tree's manager builds the whole predefined tree at every opening (unless only
// looking): a node found with its kind keeps what the user changed and takes the defaults
// otherwise; a node of another kind is made again; every node outside the tree is deleted.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_Publication.h"
#include "tables/web/TableBrv_PublicationSurInternet.h"

#include "foundation/rtl/DateTime.h"

#include <set>

struct TypeNetPublication {
    uint32_t Ident;
    TypeGenreRessourceEx GenreRessourceEx;
    uint32_t IdentRessource;
    TypeGenrePublication GenrePublication;
    TDateTime DatesPublication[NombreSemainesPublication];
    uint32_t IdentCalendrier;
};
TLX_RECORD(TypeNetPublication, Ident, GenreRessourceEx, IdentRessource, GenrePublication, DatesPublication,
           IdentCalendrier)

// The resource kinds of the timetabling product before 20 (a byte).
enum TypeGenreRessourceExTlxAvantBrivelPublication : uint8_t {
    grpProfesseur,
    grpGroupe,
    grpClasse,
    grpPartieDivision,
    grpSalle,
    grpEleve,
    grpResponsable
};
TLX_ENUM(TypeGenreRessourceExTlxAvantBrivelPublication, grpProfesseur, grpGroupe, grpClasse, grpPartieDivision,
         grpSalle, grpEleve, grpResponsable)

struct TypeNetPublicationTlxAvantBrivel {
    uint32_t Ident;
    TypeGenreRessourceExTlxAvantBrivelPublication GenreRessource;
    uint32_t IdentRessource;
    TypeGenrePublication GenrePublication;
    TDateTime DatesPublication[NombreSemainesPublication];
    uint32_t IdentCalendrier;
};
TLX_RECORD(TypeNetPublicationTlxAvantBrivel, Ident, GenreRessource, IdentRessource, GenrePublication,
           DatesPublication, IdentCalendrier)

struct TypeNetPublicationSurInternet {
    uint32_t Ident;
    uint32_t IdentPere;
    String Nom;
    uint32_t Indice;
    uint32_t TypeVariable;
    String Valeur;
    String ValeurParDefaut;
    bool ValeurModifie;
    uint32_t Rang;
    uint32_t RangParDefaut;
    bool RangModifie;
    bool Publie;
    bool PublieParDefaut;
    bool PublieModifie;
};
TLX_RECORD(TypeNetPublicationSurInternet, Ident, IdentPere, Nom, Indice, TypeVariable, Valeur, ValeurParDefaut,
           ValeurModifie, Rang, RangParDefaut, RangModifie, Publie, PublieParDefaut, PublieModifie)

using TNetPublication_Base = TNetXiBrvType<TypePublication, TypeNetPublication>;
class TNetPublication : public TNetPublication_Base {
    TLX_CLASS(TNetPublication, TNetPublication_Base)
public:
    using TNetPublication_Base::TNetPublication_Base;
    void StockeVersArticle(const TypeNetPublication& AStocke, TypePublication& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypePublication& AArticle, TypeNetPublication& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetPublicationTlxAvantBrivel_Base = TNetXiBrvTypeAncien<TypePublication, TypeNetPublicationTlxAvantBrivel>;
class TNetPublicationTlxAvantBrivel : public TNetPublicationTlxAvantBrivel_Base {
    TLX_CLASS(TNetPublicationTlxAvantBrivel, TNetPublicationTlxAvantBrivel_Base)
public:
    using TNetPublicationTlxAvantBrivel_Base::TNetPublicationTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetPublicationTlxAvantBrivel& AStocke, TypePublication& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

using TNetPublicationSurInternet_Base = TNetXiBrvType<TypePublicationSurInternet, TypeNetPublicationSurInternet>;
class TNetPublicationSurInternet : public TNetPublicationSurInternet_Base {
    TLX_CLASS(TNetPublicationSurInternet, TNetPublicationSurInternet_Base)
public:
    using TNetPublicationSurInternet_Base::TNetPublicationSurInternet_Base;
    void StockeVersArticle(const TypeNetPublicationSurInternet& AStocke, TypePublicationSurInternet& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypePublicationSurInternet& AArticle, TypeNetPublicationSurInternet& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

// The settings service's operations the tree's manager goes through, reached on the base's list
// of services. The service lies above the stored tables: its unit installs them. Each answers
// whether the base has the service; without it (or uninstalled) the table's checked operations
// stand in. The three setters are the program's own changes (a user's override is not marked).
struct TypeAppelsServicePublicationSurInternet {
    bool (*Creer)(TBaseXi* ABase, const TypePublicationSurInternet& ANoeud, uint32_t& ANumeroCree) = nullptr;
    bool (*ModifierValeur)(TBaseXi* ABase, uint32_t ANumero, const String& AValeur) = nullptr;
    bool (*ModifierRang)(TBaseXi* ABase, uint32_t ANumero, uint32_t ARang) = nullptr;
    bool (*ModifierPublie)(TBaseXi* ABase, uint32_t ANumero, bool APublie) = nullptr;
    bool (*Supprimer)(TBaseXi* ABase, uint32_t ANumero) = nullptr;
};
void InstallerAppelsServicePublicationSurInternet(const TypeAppelsServicePublicationSurInternet& AAppels);

// Builds and prunes the predefined settings tree, through the settings service when the base has
// one (the table's checked operations stand in otherwise).
class TGestionnaireArticlesInitiauxPublicationSurInternet : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxPublicationSurInternet, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;

    // One node of the tree: found with its kind, it is kept (what the user did not change set
    // to these defaults); otherwise made. Its ident; 0 when it could not be made.
    uint32_t AssurerNoeud(uint32_t AIdentPere, const String& ANom, uint32_t AIndice, TypeHttpVariable AType,
                          const String& AValeur, uint32_t ARang, bool APublie);
    // The nodes kept by the last run.
    const std::set<uint32_t>& NumerosConserves() const { return FConserves; }

private:
    void PublierParentsOngletsPublies();
    TXiPublicationSurInternet* Table() const;

    std::set<uint32_t> FConserves;
};

class TInstanciateurPublication {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurPublicationSurInternet {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
