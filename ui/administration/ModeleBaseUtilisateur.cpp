#include "ui/administration/ModeleBaseUtilisateur.h"

#include "users/BaseXiUtilisateurs.h"
#include "users/TablesUtilisateurs.h"

#include <algorithm>

namespace {

using T = TypeEnumTableDeBaseUtilisateur;

TypeArticleBaseUtilisateur ArticleAdministre(const TypeLigneBaseUtilisateur& ARow) {
    TypeArticleBaseUtilisateur a;
    a.NumeroArticle = ARow.NumeroArticle();
    a.TableBaseUtilisateur = TypeTableBaseUtilisateur(uint8_t(ARow.Table()));
    return a;
}

// -1, 0 or 1 as the comparisons of the project give them.
int Signe(int AValeur) {
    return AValeur < 0 ? -1 : AValeur > 0 ? 1 : 0;
}

} // namespace

void TypeLigneBaseUtilisateur::ActualiserNoms() {
    Article.NomUtilisateur = Table() == T::tbuUtilisateur ? Utilisateur.Nom : String();
    Article.NomGroupeUtilisateurs = Table() == T::tbuGroupeUtilisateurs ? GroupeUtilisateurs.Nom : String();
}

String TexteGenreAutorisation(TypeGenreAutorisation AGenre) {
    switch (AGenre) {
    case GA_Admin: return u"ADMIN";
    case GA_Modif: return u"MODIF";
    default: return u"CONSULT";
    }
}

TInfosAffichageBaseUtilisateur::TInfosAffichageBaseUtilisateur(TBaseXiUtilisateurs* ABase,
                                                               IAdministrationBaseUtilisateur* AAdministration,
                                                               uint32_t AProfil, int32_t ANiveauMax, int32_t ANiveau)
    : FBase(ABase), FAdministration(AAdministration), FProfil(AProfil), FNiveauMax(ANiveauMax), FNiveau(ANiveau) {}

bool TInfosAffichageBaseUtilisateur::Administrable(const Ligne& ARow) const {
    return !FAdministration || FAdministration->EstAdministrable(ArticleAdministre(ARow));
}

void TInfosAffichageBaseUtilisateur::AppliquerNiveau(Ligne& ARow) const {
    const int32_t niveau = ARow.Niveau(true);
    ARow.EstVisible = FNiveau >= niveau;
    ARow.EstDeploye = niveau < FNiveau;
}

void TInfosAffichageBaseUtilisateur::Ajouter(Ligne& ARow) {
    ARow.NumeroAffichage = FProchainNumero++;
    if (ARow.Table() == T::tbuGroupeUtilisateurs) ARow.NumeroGroupe = ARow.NumeroAffichage;
    AppliquerNiveau(ARow);
    ARow.ActualiserNoms();
    FLignes[ARow.NumeroAffichage] = ARow;
}

void TInfosAffichageBaseUtilisateur::Vider() {
    FCourant = FCourantUtilisateur = 0;
    FLignes.clear();
    FVisibles.clear();
    FParGroupe.clear();
}

void TInfosAffichageBaseUtilisateur::Remplir() {
    Vider();
    if (!FBase) return;
    std::vector<uint32_t> groupes;
    FBase->Groupes()->TousLesNumeros(groupes);
    std::sort(groupes.begin(), groupes.end());
    for (uint32_t g : groupes) {
        Ligne groupe;
        InitialiserLigne(T::tbuGroupeUtilisateurs, groupe);
        groupe.Article.NumeroArticle = g;
        if (!LireArticle(groupe) || !Administrable(groupe)) continue;
        Ajouter(groupe);
        for (uint32_t u : ListerUtilisateursDuGroupe(g, FProfil)) {
            Ligne utilisateur;
            InitialiserLigne(T::tbuUtilisateur, utilisateur);
            utilisateur.Article.NumeroArticle = u;
            if (!LireArticle(utilisateur) || !Administrable(utilisateur)) continue;
            utilisateur.NumeroGroupe = groupe.NumeroAffichage;
            Ajouter(utilisateur);
        }
    }
    Recalculer();
}

void TInfosAffichageBaseUtilisateur::SetNiveau(int32_t ANiveau) {
    if (ANiveau == FNiveau) return;
    FNiveau = ANiveau;
    for (auto& [numero, ligne] : FLignes) AppliquerNiveau(ligne);
    Recalculer();
}

bool TInfosAffichageBaseUtilisateur::Deployer(int32_t ALigne) {
    Ligne ligne;
    if (!LireLigneVisible(ALigne, ligne) || !EstLigneGroupe(ligne) || ligne.Niveau(true) >= FNiveauMax) return false;
    Ligne& groupe = FLignes[ligne.NumeroAffichage];
    const bool etaitDeploye = groupe.EstDeploye;
    groupe.EstDeploye = !etaitDeploye;
    for (uint32_t u : FParGroupe[groupe.NumeroAffichage]) {
        Ligne& utilisateur = FLignes[u];
        utilisateur.EstVisible = !etaitDeploye && utilisateur.Niveau(true) == groupe.Niveau(true) + 1;
        utilisateur.EstDeploye = false;
    }
    Recalculer();
    return true;
}

bool TInfosAffichageBaseUtilisateur::Replier(int32_t ALigne) {
    Ligne ligne;
    if (!LireLigneVisible(ALigne, ligne) || !EstLigneGroupe(ligne)) return false;
    FLignes[ligne.NumeroAffichage].EstDeploye = false;
    for (uint32_t u : FParGroupe[ligne.NumeroAffichage]) FLignes[u].EstVisible = FLignes[u].EstDeploye = false;
    Recalculer();
    return true;
}

void TInfosAffichageBaseUtilisateur::MettreAJourLigne(Ligne& ALigne) {
    Ligne courant;
    const int32_t position = GetAffichageCourant(courant) ? PositionLigne(courant) : 0;
    const bool present = ALigne.NumeroAffichage != 0 && FLignes.contains(ALigne.NumeroAffichage);
    if (present && ALigne.NumeroArticle() == 0) {
        FLignes.erase(ALigne.NumeroAffichage);
        if (FCourant == ALigne.NumeroAffichage) FCourant = 0;
        if (FCourantUtilisateur == ALigne.NumeroAffichage) FCourantUtilisateur = 0;
        ALigne.NumeroAffichage = 0;
    } else if (present) {
        Ligne relue = ALigne;
        if (!LireArticle(relue)) return Remplir();
        relue.ActualiserNoms();
        ALigne = FLignes[ALigne.NumeroAffichage] = relue;
    } else if (ALigne.NumeroArticle() != 0) {
        if (!LireArticle(ALigne)) return Remplir();
        ALigne.EstEnCreation = false;
        if (ALigne.Table() == T::tbuUtilisateur && !FLignes.contains(ALigne.NumeroGroupe)) return Remplir();
        Ajouter(ALigne);
    } else {
        return;
    }
    Recalculer();
    if (FCourant != 0 && GetAffichageCourant(courant) && PositionLigne(courant) != position) FCourant = 0;
}

bool TInfosAffichageBaseUtilisateur::AvantDansLArbre(const Ligne& A, const Ligne& B) {
    if (A.Table() != B.Table()) return uint8_t(A.Table()) > uint8_t(B.Table());
    if (A.Table() == T::tbuUtilisateur) {
        if (A.EstEnCreation != B.EstEnCreation) return A.EstEnCreation;
        const int c = Signe(AnsiCompareStr(A.LoginEnClair(), B.LoginEnClair()));
        if (c != 0) return c < 0;
    } else if (A.Table() == T::tbuGroupeUtilisateurs) {
        if (A.GroupeUtilisateurs.Autorisations != B.GroupeUtilisateurs.Autorisations)
            return A.GroupeUtilisateurs.Autorisations < B.GroupeUtilisateurs.Autorisations;
        const int c = Signe(AnsiCompareText(A.GroupeUtilisateurs.Nom, B.GroupeUtilisateurs.Nom));
        if (c != 0) return c < 0;
    }
    return A.NumeroArticle() < B.NumeroArticle();
}

bool TInfosAffichageBaseUtilisateur::AvantDansLeGroupe(const Ligne& A, const Ligne& B) {
    if (A.EstEnCreation != B.EstEnCreation) return A.EstEnCreation;
    const int c = Signe(AnsiCompareText(A.LoginEnClair(), B.LoginEnClair()));
    if (c != 0) return c < 0;
    return A.NumeroArticle() < B.NumeroArticle();
}

void TInfosAffichageBaseUtilisateur::Recalculer() {
    std::vector<const Ligne*> groupes;
    std::map<uint32_t, std::vector<const Ligne*>> enfants;
    for (const auto& [numero, ligne] : FLignes) {
        if (ligne.Table() == T::tbuGroupeUtilisateurs) groupes.push_back(&ligne);
        else enfants[ligne.NumeroGroupe].push_back(&ligne);
    }
    auto arbre = [](const Ligne* A, const Ligne* B) { return AvantDansLArbre(*A, *B); };
    std::sort(groupes.begin(), groupes.end(), arbre);
    FVisibles.clear();
    FParGroupe.clear();
    int32_t rang = 0;
    for (const Ligne* g : groupes) {
        FLignes[g->NumeroAffichage].FChampTri = ++rang;
        if (g->EstVisible) FVisibles.push_back(g->NumeroAffichage);
        std::vector<const Ligne*>& users = enfants[g->NumeroAffichage];
        std::sort(users.begin(), users.end(), arbre);
        for (const Ligne* u : users) {
            FLignes[u->NumeroAffichage].FChampTri = ++rang;
            if (u->EstVisible) FVisibles.push_back(u->NumeroAffichage);
        }
        std::sort(users.begin(), users.end(), [](const Ligne* A, const Ligne* B) { return AvantDansLeGroupe(*A, *B); });
        std::vector<uint32_t>& liste = FParGroupe[g->NumeroAffichage];
        for (const Ligne* u : users) liste.push_back(u->NumeroAffichage);
    }
}

bool TInfosAffichageBaseUtilisateur::LireLigneVisible(int32_t ALigne, Ligne& ARow) const {
    if (ALigne < 1 || ALigne > int32_t(FVisibles.size())) return false;
    ARow = FLignes.at(FVisibles[size_t(ALigne - 1)]);
    return true;
}

bool TInfosAffichageBaseUtilisateur::LireLigne(uint32_t ANumero, Ligne& ARow) const {
    const auto it = FLignes.find(ANumero);
    if (ANumero == 0 || it == FLignes.end()) return false;
    ARow = it->second;
    return true;
}

bool TInfosAffichageBaseUtilisateur::ChercherLigne(Table ATable, uint32_t ANumeroArticle, Ligne& ARow) const {
    for (const auto& [numero, ligne] : FLignes)
        if (ligne.Table() == ATable && ligne.NumeroArticle() == ANumeroArticle) {
            ARow = ligne;
            return true;
        }
    return false;
}

int32_t TInfosAffichageBaseUtilisateur::PositionLigne(const Ligne& ARow) const {
    const auto it = std::find(FVisibles.begin(), FVisibles.end(), ARow.NumeroAffichage);
    return it == FVisibles.end() ? 0 : int32_t(it - FVisibles.begin()) + 1;
}

uint32_t TInfosAffichageBaseUtilisateur::Retenir(uint32_t ANumero) const {
    Ligne ligne;
    if (!LireLigne(ANumero, ligne) || ligne.Niveau(ligne.EstEnCreation) > FNiveauMax) return 0;
    return ligne.NumeroAffichage == ANumero ? ANumero : 0;
}

bool TInfosAffichageBaseUtilisateur::GetAffichageCourant(Ligne& ARow) {
    if (!LireLigne(FCourant, ARow)) FCourant = 0;
    return FCourant != 0;
}

bool TInfosAffichageBaseUtilisateur::GetAffichageCourantUtilisateur(Ligne& ARow) {
    if (!LireLigne(FCourantUtilisateur, ARow)) FCourantUtilisateur = 0;
    return FCourantUtilisateur != 0;
}

uint32_t TInfosAffichageBaseUtilisateur::GetGroupeCourant(Ligne& AGroupe) {
    Ligne courant;
    if (GetAffichageCourant(courant)) return LireGroupeDeLigne(courant, AGroupe);
    InitialiserLigne(T::tbuGroupeUtilisateurs, AGroupe);
    return 0;
}

uint32_t TInfosAffichageBaseUtilisateur::GetUtilisateurCourant(Ligne& ARow) {
    if (GetAffichageCourant(ARow) && EstLigneUtilisateur(ARow) && ARow.NumeroArticle() != 0) return ARow.NumeroAffichage;
    InitialiserLigne(T::tbuUtilisateur, ARow);
    return 0;
}

uint32_t TInfosAffichageBaseUtilisateur::GetUtilisateurCourantListe(Ligne& ARow) {
    if (GetAffichageCourantUtilisateur(ARow) && EstLigneUtilisateur(ARow) && ARow.NumeroArticle() != 0)
        return ARow.NumeroAffichage;
    InitialiserLigne(T::tbuUtilisateur, ARow);
    return 0;
}

uint32_t TInfosAffichageBaseUtilisateur::LireGroupeDeLigne(const Ligne& ARow, Ligne& AGroupe) const {
    if (LireLigne(ARow.NumeroGroupe, AGroupe) && AGroupe.Table() == T::tbuGroupeUtilisateurs) return AGroupe.NumeroAffichage;
    InitialiserLigne(T::tbuGroupeUtilisateurs, AGroupe);
    return 0;
}

int32_t TInfosAffichageBaseUtilisateur::NombreUtilisateursDuGroupe(const Ligne& AGroupe) const {
    if (!EstLigneGroupe(AGroupe)) return 0;
    const auto it = FParGroupe.find(AGroupe.NumeroAffichage);
    return it == FParGroupe.end() ? 0 : int32_t(it->second.size());
}

bool TInfosAffichageBaseUtilisateur::LireUtilisateurDuGroupe(const Ligne& AGroupe, int32_t I, Ligne& ARow) const {
    const auto it = FParGroupe.find(AGroupe.NumeroAffichage);
    if (!EstLigneGroupe(AGroupe) || it == FParGroupe.end() || I < 1 || I > int32_t(it->second.size())) return false;
    ARow = FLignes.at(it->second[size_t(I - 1)]);
    return EstLigneUtilisateur(ARow) && ARow.NumeroArticle() != 0;
}

int32_t TInfosAffichageBaseUtilisateur::RangUtilisateurDansGroupe(const Ligne& AGroupe, const Ligne& AUtilisateur) const {
    const auto it = FParGroupe.find(AGroupe.NumeroAffichage);
    if (it == FParGroupe.end()) return 0;
    const auto u = std::find(it->second.begin(), it->second.end(), AUtilisateur.NumeroAffichage);
    return u == it->second.end() ? 0 : int32_t(u - it->second.begin()) + 1;
}

void TInfosAffichageBaseUtilisateur::NouvelleLigneUtilisateur(const Ligne& AGroupe, Ligne& ARow) const {
    InitialiserLigne(T::tbuUtilisateur, ARow);
    ARow.NumeroGroupe = AGroupe.NumeroAffichage;
}

void TInfosAffichageBaseUtilisateur::InitialiserLigne(Table ATable, Ligne& ARow) const {
    ARow = Ligne();
    ARow.Article.TableBaseUtilisateur = ATable;
    if (!FBase) return;
    if (ATable == T::tbuUtilisateur) FBase->Utilisateurs()->RemplirArticleDefaut(ARow.Utilisateur);
    if (ATable == T::tbuGroupeUtilisateurs) FBase->Groupes()->InitialiserArticle(&ARow.GroupeUtilisateurs);
}

bool TInfosAffichageBaseUtilisateur::EstLigneGroupe(const Ligne& ARow) {
    return ARow.Table() == T::tbuGroupeUtilisateurs && ARow.NumeroGroupe != 0;
}
bool TInfosAffichageBaseUtilisateur::EstLigneUtilisateur(const Ligne& ARow) {
    return ARow.Table() == T::tbuUtilisateur && ARow.NumeroAffichage != 0;
}
bool TInfosAffichageBaseUtilisateur::EstLigneDeLArbre(const Ligne& ARow) {
    return (ARow.Table() == T::tbuUtilisateur || ARow.Table() == T::tbuGroupeUtilisateurs) && ARow.NumeroGroupe != 0;
}

bool TInfosAffichageBaseUtilisateur::EstParDefaut(Table ATable, uint32_t ANumero) const {
    if (!FBase || ANumero == 0) return false;
    if (ATable == T::tbuUtilisateur) return ANumero == FBase->Utilisateurs()->NumeroSuperUtilisateur;
    if (ATable == T::tbuGroupeUtilisateurs) return ANumero == FBase->Groupes()->NumeroSuperGroupe;
    return false;
}

bool TInfosAffichageBaseUtilisateur::EstGroupeAdministration(const Ligne& AGroupe) const {
    return AGroupe.Table() == T::tbuGroupeUtilisateurs && EstParDefaut(AGroupe.Table(), AGroupe.NumeroArticle());
}

uint32_t TInfosAffichageBaseUtilisateur::ChercherGroupeParNom(const String& ANom) const {
    return FBase ? FBase->Groupes()->ChercherParNom(ANom) : 0;
}

uint32_t TInfosAffichageBaseUtilisateur::ChercherUtilisateurParLogin(const String& ALogin) const {
    return FBase ? FBase->Utilisateurs()->ChercherParLoginTexte(ALogin) : 0;
}

uint32_t TInfosAffichageBaseUtilisateur::ChercherUtilisateurParNom(const String& ANom) const {
    if (!FBase) return 0;
    std::vector<uint32_t> numeros;
    FBase->Utilisateurs()->TousLesNumeros(numeros);
    for (uint32_t n : numeros) {
        TypeUtilisateur u;
        if (FBase->Utilisateurs()->LireUtilisateur(n, u) && u.Prenom.empty() && AnsiCompareText(u.Nom, ANom) == 0)
            return n;
    }
    return 0;
}

bool TInfosAffichageBaseUtilisateur::LireArticle(Ligne& ARow) const {
    bool lu = false;
    if (FBase && ARow.NumeroArticle() != 0) {
        if (ARow.Table() == T::tbuUtilisateur) lu = FBase->Utilisateurs()->LireUtilisateur(ARow.NumeroArticle(), ARow.Utilisateur);
        else if (ARow.Table() == T::tbuGroupeUtilisateurs)
            lu = FBase->Groupes()->LireGroupeUtilisateurs(ARow.NumeroArticle(), ARow.GroupeUtilisateurs);
    }
    if (!lu) ARow.Article.NumeroArticle = 0;
    ARow.ActualiserNoms();
    return lu;
}

std::vector<uint32_t> TInfosAffichageBaseUtilisateur::ListerUtilisateursDuGroupe(uint32_t AGroupe, uint32_t AProfil) const {
    return FBase ? FBase->Affectations()->UtilisateursDuGroupeSurProfil(AGroupe, AProfil) : std::vector<uint32_t>();
}

bool TInfosAffichageBaseUtilisateur::GroupeAUtilisateurs(uint32_t AProfil, uint32_t AGroupe) const {
    return !ListerUtilisateursDuGroupe(AGroupe, AProfil).empty();
}

uint32_t TInfosAffichageBaseUtilisateur::ChercherAffectation(uint32_t AProfil, uint32_t AUtilisateur,
                                                            TypeAffectationUtilisateur& AAffectation) const {
    AAffectation = TypeAffectationUtilisateur();
    AAffectation.NumeroProfilServeur = AProfil;
    AAffectation.NumeroUtilisateur = AUtilisateur;
    return FBase ? FBase->Affectations()->LireAffectation(AUtilisateur, AProfil, AAffectation) : 0;
}
