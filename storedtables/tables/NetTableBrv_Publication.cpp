#include "storedtables/tables/NetTableBrv_Publication.h"

#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/valuetypes/GenreEspace.h"
#include "data/xi/TransactionBase.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/text/HttpChaine.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/timetable/TableBrv_Calendrier.h"

#include <algorithm>
#include <vector>

TLX_CLASS_IMPL(TNetPublication)
TLX_CLASS_IMPL(TNetPublicationTlxAvantBrivel)
TLX_CLASS_IMPL(TNetPublicationSurInternet)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxPublicationSurInternet)

namespace {

constexpr const char16_t* SRessourceInexistantePublication = u"Ressource inexistante";

TXiClientServeur_* TableRessourcePubliee(TNetXi* ANetTable, TypeGenreRessourceEx AGenre) {
    auto* base = BaseXiBrvDe(ANetTable->BaseXi());
    return base && AGenre <= PersonnelEx ? base->GetTableRessourceEx(AGenre) : nullptr;
}

// The calendar before the resource, as the original reads them.
template <class TypeNet>
void PublicationVersArticle(TNetXi* ANetTable, const TypeNet& AStocke, TypeGenreRessourceEx AGenre,
                            TypePublication& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.GenreRessourceEx = AGenre;
    AArticle.GenrePublication = AStocke.GenrePublication;
    std::copy(std::begin(AStocke.DatesPublication), std::end(AStocke.DatesPublication),
              std::begin(AArticle.DatesPublication));
    AArticle.NumeroCalendrier =
        LireReference(ANetTable, TableDeBase<TXiCalendrier>(ANetTable), AStocke.IdentCalendrier, false, AErreur);
    if (AGenre > PersonnelEx) {
        AArticle.NumeroRessource = 0;
        ErreurDeserialisationNet(ANetTable, AErreur, SRessourceInexistantePublication);
        return;
    }
    AArticle.NumeroRessource =
        LireReference(ANetTable, TableRessourcePubliee(ANetTable, AGenre), AStocke.IdentRessource, true, AErreur);
}

} // namespace

void TNetPublication::StockeVersArticle(const TypeNetPublication& AStocke, TypePublication& AArticle, uint8_t,
                                        ComPtr<IResultat>& AErreur) {
    PublicationVersArticle(Net(), AStocke, AStocke.GenreRessourceEx, AArticle, AErreur);
}

void TNetPublication::ArticleVersStocke(const TypePublication& AArticle, TypeNetPublication& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetPublication{};
    AStocke.Ident = AArticle.Ident;
    AStocke.GenreRessourceEx = AArticle.GenreRessourceEx;
    AStocke.GenrePublication = AArticle.GenrePublication;
    std::copy(std::begin(AArticle.DatesPublication), std::end(AArticle.DatesPublication),
              std::begin(AStocke.DatesPublication));
    if (AArticle.GenreRessourceEx > PersonnelEx)
        ErreurSerialisationNet(Net(), AErreur, SRessourceInexistantePublication);
    else
        AStocke.IdentRessource = EcrireReference(Net(), TableRessourcePubliee(Net(), AArticle.GenreRessourceEx),
                                                 AArticle.NumeroRessource, true, AErreur);
    AStocke.IdentCalendrier =
        EcrireReference(Net(), TableDeBase<TXiCalendrier>(Net()), AArticle.NumeroCalendrier, false, AErreur);
}

void TNetPublicationTlxAvantBrivel::StockeVersArticle(const TypeNetPublicationTlxAvantBrivel& AStocke,
                                                      TypePublication& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    const TypeGenreRessourceEx genre =
        AStocke.GenreRessource <= grpResponsable ? TypeGenreRessourceEx(AStocke.GenreRessource) : InvalideEx;
    PublicationVersArticle(Net(), AStocke, genre, AArticle, AErreur);
}

void TNetPublicationSurInternet::StockeVersArticle(const TypeNetPublicationSurInternet& AStocke,
                                                   TypePublicationSurInternet& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.IdentPere = AStocke.IdentPere;
    AArticle.Nom = AStocke.Nom;
    AArticle.Indice = AStocke.Indice;
    AArticle.TypeVariable = TypeHttpVariable(uint8_t(AStocke.TypeVariable));
    AArticle.Valeur = AStocke.Valeur;
    AArticle.ValeurParDefaut = AStocke.ValeurParDefaut;
    AArticle.ValeurModifie = AStocke.ValeurModifie;
    AArticle.Rang = AStocke.Rang;
    AArticle.RangParDefaut = AStocke.RangParDefaut;
    AArticle.RangModifie = AStocke.RangModifie;
    AArticle.Publie = AStocke.Publie;
    AArticle.PublieParDefaut = AStocke.PublieParDefaut;
    AArticle.PublieModifie = AStocke.PublieModifie;
}

void TNetPublicationSurInternet::ArticleVersStocke(const TypePublicationSurInternet& AArticle,
                                                   TypeNetPublicationSurInternet& AStocke, uint8_t, uint32_t,
                                                   ComPtr<IResultat>&) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentPere = AArticle.IdentPere;
    AStocke.Nom = AArticle.Nom;
    AStocke.Indice = AArticle.Indice;
    AStocke.TypeVariable = uint32_t(AArticle.TypeVariable);
    AStocke.Valeur = AArticle.Valeur;
    AStocke.ValeurParDefaut = AArticle.ValeurParDefaut;
    AStocke.ValeurModifie = AArticle.ValeurModifie;
    AStocke.Rang = AArticle.Rang;
    AStocke.RangParDefaut = AArticle.RangParDefaut;
    AStocke.RangModifie = AArticle.RangModifie;
    AStocke.Publie = AArticle.Publie;
    AStocke.PublieParDefaut = AArticle.PublieParDefaut;
    AStocke.PublieModifie = AArticle.PublieModifie;
}

// The settings tree ----------------------------------------------------------------------------

namespace {

TypeAppelsServicePublicationSurInternet& AppelsServicePublicationSurInternet() {
    static TypeAppelsServicePublicationSurInternet appels;
    return appels;
}

// The override rule of the settings service: the system's own definition (AModifie False)
// moves value and default together and clears the flag; a user's change moves the value only.
template <class V>
bool Surcharger(V& AValeur, V& ADefaut, bool& AFlag, const V& ANouvelle, bool AModifie) {
    if (AValeur == ANouvelle && (AModifie || ADefaut == ANouvelle)) return false;
    AValeur = ANouvelle;
    if (!AModifie) ADefaut = ANouvelle;
    AFlag = AModifie;
    return true;
}

struct TypeOngletEnfant {
    uint8_t Genre;
    uint32_t Rang;
    bool Publie;
};
struct TypeOngletEspace {
    uint8_t Genre;
    uint32_t Rang;
    bool Publie;
    std::vector<TypeOngletEnfant> Enfants;
};
// The tab of general options closing each space: never published, its one child tab.
struct TypeOptionsEspace {
    uint32_t Rang;
    uint8_t Enfant;
};
struct TypeEspace {
    uint8_t Genre;
    bool Publie;
    uint32_t Theme;
    std::vector<TypeOngletEspace> Onglets;
    TypeOptionsEspace Options;
};

constexpr uint8_t OngletOptionsGenerales = 32;

// The spaces' tabs (tab kinds, ranks, published flags) after the "Onglets" block.
const std::vector<TypeEspace>& EspacesPredefinis() {
    static const std::vector<TypeEspace> espaces = {
        {Espace_Professeur, true, 9,
         {{61, 1, true, {{28, 0, true}, {71, 1, true}, {75, 2, true}, {62, 3, true}, {17, 4, true}}},
          {3, 2, true, {{23, 0, true}, {12, 1, true}, {30, 2, true}}},
          {55, 3, true,
           {{56, 0, true}, {65, 1, true}, {67, 2, true}, {45, 3, true}, {70, 4, true}, {51, 5, true}, {50, 6, true}}},
          {4, 4, true, {{25, 0, true}, {27, 1, true}, {13, 2, true}}},
          {57, 5, true, {{34, 0, true}, {53, 1, true}}},
          {39, 6, true, {{63, 0, true}, {44, 1, true}, {64, 2, true}, {41, 3, true}}},
          {43, 7, true, {{29, 0, true}, {20, 2, true}}},
          {52, 8, true, {{42, 0, true}}},
          {2, 9, true, {{8, 1, true}, {9, 2, true}, {10, 3, true}, {11, 4, true}}},
          {6, 10, true, {{16, 0, true}, {21, 1, true}, {49, 2, true}}},
          {59, 11, true, {{60, 1, true}, {77, 2, true}}}},
         {12, 33}},
        {Espace_Parent, true, 5,
         {{7, 0, true, {}},
          {2, 1, true, {{8, 0, true}, {9, 1, true}, {10, 2, true}, {11, 3, true}}},
          {58, 2, false, {{37, 0, false}, {66, 1, false}}},
          {39, 3, false,
           {{12, 0, false}, {13, 1, false}, {45, 2, false}, {34, 3, false}, {38, 4, false}, {41, 5, false},
            {44, 6, false}}},
          {5, 4, false, {{16, 0, false}, {17, 1, false}, {19, 2, false}, {18, 3, false}, {20, 4, false}}},
          {40, 5, false, {{14, 0, false}, {15, 1, false}}},
          {52, 6, false, {{42, 0, false}}},
          {6, 7, false, {{21, 0, false}, {49, 1, false}, {22, 2, false}, {46, 3, false}, {36, 4, false}}}},
         {8, 54}},
        {Espace_Eleve, false, 21,
         {{7, 0, true, {}},
          {2, 1, true, {{8, 0, true}, {9, 1, true}, {10, 2, false}, {11, 3, false}}},
          {39, 2, true,
           {{12, 0, true}, {13, 1, true}, {45, 2, false}, {38, 3, false}, {34, 4, false}, {41, 6, false}}},
          {5, 3, false, {{16, 0, false}, {17, 1, false}, {19, 2, false}}},
          {52, 4, false, {{42, 0, false}}},
          {6, 5, false, {{21, 0, false}, {35, 1, false}}}},
         {6, 54}},
        {Espace_Entreprise, false, 8,
         {{52, 1, true, {{42, 0, true}}},
          {39, 2, true, {{12, 0, true}, {13, 1, true}}},
          {5, 3, true, {{16, 0, true}, {17, 1, true}, {19, 2, true}}},
          {2, 4, true, {{8, 0, true}, {9, 0, true}, {11, 1, true}}},
          {6, 5, false, {{21, 0, false}, {49, 1, false}, {69, 2, false}}}},
         {6, 54}},
        {Espace_Academie, false, 4,
         {{2, 1, true, {{8, 0, true}, {9, 1, true}}},
          {5, 2, true, {{16, 0, true}, {17, 1, true}}},
          {6, 3, true, {{21, 0, true}}}},
         {4, 54}},
        {Espace_Etablissement, true, 10,
         {{5, 1, true,
           {{29, 0, true}, {78, 1, true}, {16, 2, true}, {73, 3, true}, {74, 4, true}, {68, 5, true}, {72, 6, true}}},
          {55, 2, true, {{56, 0, true}, {65, 1, true}, {67, 2, true}, {45, 3, true}}},
          {2, 3, true, {{8, 0, true}, {9, 1, true}, {10, 2, true}, {11, 3, true}}},
          {6, 4, true, {{21, 0, true}, {49, 1, true}}}},
         {5, 33}},
    };
    return espaces;
}

// The run of AOperation in a base transaction when the base can open one and none is open; what
// was done before a failure is kept.
template <class F>
void DansTransactionPublication(TBaseXi* ABase, F AOperation) {
    ComPtr<ITransactionBase> transaction;
    if (ABase && ABase->GestionnaireTransactions() && !ABase->EnTransaction())
        ABase->DebuterTransaction(false, transaction);
    try {
        AOperation();
    } catch (...) {
        if (transaction) transaction->Valider();
        throw;
    }
    if (transaction) transaction->Valider();
}

// Builds the tree node by node; a node whose creation failed (ident 0) takes no children, so its
// subtree is not hung from the root: the next opening tries again.
class TConstructeurArbre {
public:
    TConstructeurArbre(TGestionnaireArticlesInitiauxPublicationSurInternet& AGestionnaire, TBaseXiBrv* ABase)
        : G(AGestionnaire), FBase(ABase) {}

    uint32_t Racine(const String& ANom, uint32_t AIndice = 0, bool APublie = true) {
        return G.AssurerNoeud(0, ANom, AIndice, TypeHttpCategorie, String(), 0, APublie);
    }
    uint32_t Categorie(uint32_t APere, const String& ANom, uint32_t AIndice = 0, uint32_t ARang = 0,
                       bool APublie = true) {
        return Noeud(APere, ANom, AIndice, TypeHttpCategorie, String(), ARang, APublie);
    }
    uint32_t Onglet(uint32_t APere, uint8_t AGenre, uint32_t ARang = 0, bool APublie = true) {
        return Categorie(APere, u"Onglet", AGenre, ARang, APublie);
    }
    void Booleen(uint32_t APere, const String& ANom, bool AValeur, bool APublie = true, uint32_t AIndice = 0) {
        Noeud(APere, ANom, AIndice, TypeHttpBoolean, _THttpChaine::BooleanToString(AValeur), 0, APublie);
    }
    void Texte(uint32_t APere, const String& ANom, const String& AValeur, bool APublie = true) {
        Noeud(APere, ANom, 0, TypeHttpString, AValeur, 0, APublie);
    }
    void Cardinal(uint32_t APere, const String& ANom, uint32_t AValeur) {
        Noeud(APere, ANom, 0, TypeHttpCardinal, _THttpChaine::CardinalToString(AValeur, 0), 0, true);
    }
    void Date(uint32_t APere, const String& ANom, TDateTime AValeur, bool APublie) {
        Noeud(APere, ANom, 0, TypeHttpDateTime, _THttpChaine::TDateTimeToString(true, AValeur), 0, APublie);
    }
    void Ensemble(uint32_t APere, const String& ANom, const TypeEnsemble& AValeur, bool APublie, uint32_t AIndice) {
        Noeud(APere, ANom, AIndice, TypeHttpEnsemble, _THttpChaine::TypeEnsembleToString(AValeur), 0, APublie);
    }

    void Construire() {
        const uint32_t divers = Racine(u"Divers");
        const uint32_t email = Categorie(divers, u"EnvoiEmail");
        Texte(email, u"Webmaster", String());
        Texte(email, u"Secretariat", String());
        OngletsGeneraux(Racine(u"Onglets"));
        Racine(u"Espace", Espace_Commun);
        for (const TypeEspace& espace : EspacesPredefinis()) Espace(espace);
        for (uint8_t mobile : {Mobile_Eleve, Mobile_Parent, Mobile_Professeur}) Racine(u"Espace", mobile, false);
    }

private:
    uint32_t Noeud(uint32_t APere, const String& ANom, uint32_t AIndice, TypeHttpVariable AType,
                   const String& AValeur, uint32_t ARang, bool APublie) {
        if (APere == 0) return 0;
        return G.AssurerNoeud(APere, ANom, AIndice, AType, AValeur, ARang, APublie);
    }

    // Monday (0) to Sunday (6), as the grid marks them worked.
    TypeEnsemble JoursActifs() const {
        TypeEnsemble jours;
        TParametresGrille* grille = FBase ? FBase->ParametresGrille() : nullptr;
        if (!grille) return jours;
        for (uint32_t n = 0; n <= 6; ++n) {
            const uint32_t jour = grille->JourLundiEnJourGrille(n);
            if (jour < grille->JoursOuvres().size() && grille->JoursOuvres()[jour]) jours.Include(uint8_t(n));
        }
        return jours;
    }

    void OngletsGeneraux(uint32_t AOnglets) {
        const uint32_t accueil = Onglet(AOnglets, 7);
        for (const char16_t* nom :
             {u"PublierAgenda", u"PublierActualites", u"PublierNotes", u"PublierVieScolaires", u"PublierMenuCantine"})
            Booleen(accueil, nom, true);
        Texte(Onglet(AOnglets, 15), u"LibelleBouton", u"Information");
        const uint32_t menus = Onglet(AOnglets, 10);
        Booleen(menus, u"AvecRepas", true, false);
        Booleen(menus, u"AvecRepas", false, false, 1);
        const TypeEnsemble jours = JoursActifs();
        Ensemble(menus, u"JoursActif", jours, false, 0);
        Ensemble(menus, u"JoursActif", jours, false, 1);
        const uint32_t absences = Onglet(AOnglets, 19);
        for (const char16_t* nom :
             {u"PublierAbsences", u"PublierRetards", u"PublierRepasNonPris", u"PublierExclusions",
              u"PublierAbsencesInternat", u"PublierInfirmerie", u"PublierPunitions", u"PublierSanctions",
              u"PublierObservations", u"PublierHeuresManquees"})
            Booleen(absences, nom, true, false);
        const uint32_t remplacements = Onglet(AOnglets, 18);
        Booleen(remplacements, u"PublierAffichage", true);
        Booleen(remplacements, u"PublierAffichage", true, true, 1);
        Booleen(remplacements, u"AfficherNonRemplace", true, false);
        Booleen(remplacements, u"AfficherNonRemplace", true, false, 1);
        const uint32_t edt = Onglet(AOnglets, 16);
        Booleen(edt, u"PublierCahierDeTextes", false, false);
        Booleen(edt, u"PublierICAL", false);
        const uint32_t graphique = Onglet(AOnglets, 38);
        Booleen(graphique, u"Graphe", true, false);
        Booleen(graphique, u"Graphe", true, false, 3);
        Booleen(graphique, u"PublierMoyGeneraleEleve", false, false);
        Booleen(graphique, u"PublierMoyGeneraleClasse", false, false);
        const uint32_t brevet = Onglet(AOnglets, 34);
        Booleen(brevet, u"PublierLPC", false, false);
        TParametresAnnee* annee = FBase ? FBase->ParametresAnnee() : nullptr;
        Date(brevet, u"DatePublicationHDA", annee ? annee->DerniereDate() : TDateTime(0), false);
        Booleen(Onglet(AOnglets, 42), u"AvecEditionAnnexePedagogique", true, false);
        const uint32_t infos = Onglet(AOnglets, 49);
        Booleen(infos, u"AutoriserSaisieCoordonnees", true, false);
        Booleen(infos, u"AutoriserSaisieAutorisations", true, false);
    }

    void Espace(const TypeEspace& AEspace) {
        const uint32_t espace = Racine(u"Espace", AEspace.Genre, AEspace.Publie);
        Cardinal(espace, u"Theme", AEspace.Theme);
        const uint32_t racine = Categorie(espace, u"Onglet");
        for (const TypeOngletEspace& onglet : AEspace.Onglets) {
            const uint32_t pere = Onglet(racine, onglet.Genre, onglet.Rang, onglet.Publie);
            for (const TypeOngletEnfant& enfant : onglet.Enfants) Onglet(pere, enfant.Genre, enfant.Rang, enfant.Publie);
        }
        const uint32_t options = Onglet(racine, OngletOptionsGenerales, AEspace.Options.Rang, false);
        Booleen(options, u"OngletJamaisPublie", true);
        const uint32_t enfant = Onglet(options, AEspace.Options.Enfant, 0, false);
        if (AEspace.Genre == Espace_Academie) Booleen(enfant, u"AvecParametres", true, false);
        Booleen(enfant, u"OngletJamaisPublie", true);
        if (AEspace.Genre == Espace_Professeur) {
            Texte(enfant, u"AdresseServeur", String());
            Texte(enfant, u"PortTCP", String());
        }
    }

    TGestionnaireArticlesInitiauxPublicationSurInternet& G;
    TBaseXiBrv* FBase;
};

} // namespace

void InstallerAppelsServicePublicationSurInternet(const TypeAppelsServicePublicationSurInternet& AAppels) {
    AppelsServicePublicationSurInternet() = AAppels;
}

namespace {

// The node's value, rank and published flag the program defines, each not overridden by a user,
// through the settings service when there is one; whether anything was to change.
bool DefinirNoeudPublication(TBaseXi* ABase, TXiPublicationSurInternet* ATable, uint32_t ANumero,
                             TypePublicationSurInternet& ANoeud, const String& AValeur, uint32_t ARang, bool APublie) {
    const TypeAppelsServicePublicationSurInternet& appels = AppelsServicePublicationSurInternet();
    bool change = false, parTable = false;
    if (!ANoeud.ValeurModifie && Surcharger(ANoeud.Valeur, ANoeud.ValeurParDefaut, ANoeud.ValeurModifie, AValeur, false)) {
        change = true;
        parTable |= !(appels.ModifierValeur && appels.ModifierValeur(ABase, ANumero, AValeur));
    }
    if (!ANoeud.RangModifie && Surcharger(ANoeud.Rang, ANoeud.RangParDefaut, ANoeud.RangModifie, ARang, false)) {
        change = true;
        parTable |= !(appels.ModifierRang && appels.ModifierRang(ABase, ANumero, ARang));
    }
    if (!ANoeud.PublieModifie &&
        Surcharger(ANoeud.Publie, ANoeud.PublieParDefaut, ANoeud.PublieModifie, APublie, false)) {
        change = true;
        parTable |= !(appels.ModifierPublie && appels.ModifierPublie(ABase, ANumero, APublie));
    }
    if (parTable) ATable->ModifierArticle(ANumero, ANoeud);
    return change;
}

// The node published by the program's own definition (ANoeud already changed so).
void PublierNoeudPublication(TBaseXi* ABase, TXiPublicationSurInternet* ATable, uint32_t ANumero,
                             const TypePublicationSurInternet& ANoeud) {
    const TypeAppelsServicePublicationSurInternet& appels = AppelsServicePublicationSurInternet();
    if (!(appels.ModifierPublie && appels.ModifierPublie(ABase, ANumero, true))) ATable->ModifierArticle(ANumero, ANoeud);
}

void SupprimerNoeudPublication(TBaseXi* ABase, TXiPublicationSurInternet* ATable, uint32_t ANumero) {
    const TypeAppelsServicePublicationSurInternet& appels = AppelsServicePublicationSurInternet();
    if (!(appels.Supprimer && appels.Supprimer(ABase, ANumero))) ATable->Supprimer(ANumero);
}

uint32_t CreerNoeudPublication(TBaseXi* ABase, TXiPublicationSurInternet* ATable,
                               const TypePublicationSurInternet& ANoeud) {
    const TypeAppelsServicePublicationSurInternet& appels = AppelsServicePublicationSurInternet();
    uint32_t numero = 0;
    if (appels.Creer && appels.Creer(ABase, ANoeud, numero)) return numero;
    TypePublicationSurInternet noeud = ANoeud;
    return ATable->CreerArticle(noeud);
}

} // namespace

TXiPublicationSurInternet* TGestionnaireArticlesInitiauxPublicationSurInternet::Table() const {
    return BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiPublicationSurInternet>() : nullptr;
}

uint32_t TGestionnaireArticlesInitiauxPublicationSurInternet::AssurerNoeud(uint32_t AIdentPere, const String& ANom,
                                                                          uint32_t AIndice, TypeHttpVariable AType,
                                                                          const String& AValeur, uint32_t ARang,
                                                                          bool APublie) {
    TXiPublicationSurInternet* table = Table();
    if (!table) return 0;
    const uint32_t numero = table->ChercherNoeud(AIdentPere, ANom, AIndice);
    TypePublicationSurInternet noeud;
    if (numero != 0 && table->TryLireArticle(numero, noeud) && noeud.TypeVariable == AType) {
        FConserves.insert(numero);
        try {
            DefinirNoeudPublication(BaseXiBrv(), table, numero, noeud, AValeur, ARang, APublie);
        } catch (const Exception&) {
        }
        return noeud.Ident;
    }
    try {
        TypePublicationSurInternet nouveau{};
        table->RemplirArticleDefaut(nouveau);
        nouveau.IdentPere = AIdentPere;
        nouveau.Nom = ANom;
        nouveau.Indice = AIndice;
        nouveau.TypeVariable = AType;
        nouveau.Valeur = nouveau.ValeurParDefaut = AValeur;
        nouveau.Rang = nouveau.RangParDefaut = ARang;
        nouveau.Publie = nouveau.PublieParDefaut = APublie;
        nouveau.ValeurModifie = nouveau.RangModifie = nouveau.PublieModifie = false;
        // A node of another kind under the same key is deleted by the pruning: made aside first.
        if (numero != 0) SupprimerNoeudPublication(BaseXiBrv(), table, numero);
        const uint32_t cree = CreerNoeudPublication(BaseXiBrv(), table, nouveau);
        FConserves.insert(cree);
        return table->IdentDeNumero(cree);
    } catch (const Exception&) {
        return 0;
    }
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::PublierParentsOngletsPublies() {
    TXiPublicationSurInternet* table = Table();
    for (uint8_t genre : {Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise, Espace_Academie,
                          Espace_Etablissement}) {
        const uint32_t espace = table->IdentCategorie(0, u"Espace", genre);
        const uint32_t racine = espace ? table->IdentCategorie(espace, u"Onglet", 0) : 0;
        if (racine == 0) continue;
        for (uint32_t numero : table->NoeudsDescendants(racine, u"Onglet", 0)) {
            TypePublicationSurInternet onglet, pere;
            if (!table->TryLireArticle(numero, onglet) || !onglet.Publie) continue;
            const uint32_t numeroPere = table->ChercherNoeud(onglet.IdentPere, String(), 0);
            if (numeroPere == 0 || !table->TryLireArticle(numeroPere, pere)) continue;
            if (pere.Indice == OngletOptionsGenerales || pere.Publie) continue;
            TypePublicationSurInternet aPublier;
            const uint32_t cible = table->ChercherNoeud(racine, u"Onglet", pere.Indice);
            if (cible == 0 || !table->TryLireArticle(cible, aPublier)) continue;
            try {
                if (Surcharger(aPublier.Publie, aPublier.PublieParDefaut, aPublier.PublieModifie, true, false))
                    PublierNoeudPublication(BaseXiBrv(), table, cible, aPublier);
            } catch (const Exception&) {
            }
        }
    }
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::Creer(bool ARechercheSeule) {
    if (ARechercheSeule || !Table()) return;
    FConserves.clear();
    DansTransactionPublication(BaseXiBrv(), [&] {
        TConstructeurArbre(*this, BaseXiBrvDe(BaseXiBrv())).Construire();
        PublierParentsOngletsPublies();
        TXiPublicationSurInternet* table = Table();
        std::vector<uint32_t> numeros = table->TousLesNumeros();
        for (auto it = numeros.rbegin(); it != numeros.rend(); ++it) {
            if (FConserves.count(*it)) continue;
            try {
                SupprimerNoeudPublication(BaseXiBrv(), table, *it);
            } catch (const Exception&) {
            }
        }
    });
}

TNetXi* TInstanciateurPublication::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {20}) ? &TNetPublicationTlxAvantBrivel::ClassInfo
                                                                  : &TNetPublication::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiPublication>(), u"PUBLICATION",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

TNetXi* TInstanciateurPublicationSurInternet::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TNetXi* net = InstancierNetXi(ANetBase, &TNetPublicationSurInternet::ClassInfo,
                                  ClassOf<TXiPublicationSurInternet>(), u"PUBLICATIONSURINTERNET",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    // The web server's own program keeps the tree as its base holds it.
    const ComPtr<IInformationApplication> application = GetInformationApplication();
    if (application && application->GetGenreProgramme() != IBTA_Kelvora)
        DeclarerGestionnaireArticlesInitiaux(
            ANetBase, ClassOf<TXiPublicationSurInternet>(),
            new TGestionnaireArticlesInitiauxPublicationSurInternet(ANetBase->BaseXi()));
    return net;
}
