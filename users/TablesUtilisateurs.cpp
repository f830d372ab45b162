#include "users/TablesUtilisateurs.h"

#include "foundation/rtl/Format.h"

TLX_CLASS_IMPL(TXiRazeVer_Base)
TLX_CLASS_IMPL(TXiRazeVer)
TLX_CLASS_IMPL(TXiGroupeUtilisateurs)
TLX_CLASS_IMPL(TXiUtilisateur)
TLX_CLASS_IMPL(TXiProfilServeur)
TLX_CLASS_IMPL(TXiAffectationUtilisateur)

namespace {

const TypeUtilisateur& Utilisateur(const void* ARecord) {
    return *static_cast<const TypeUtilisateur*>(ARecord);
}

// The login index compares case and accents ignored, whatever the values' own modes.
int32_t ComparerLogins(void*, const void* A, const void* B, int32_t) {
    return TypeLoginChiffre::ComparerPourIndex(Utilisateur(A).LoginUtilisateur, Utilisateur(B).LoginUtilisateur, 3);
}

} // namespace

uint32_t TraduireNumero(const TXiClientServeur_& AAutre, uint32_t ANumero, TXiClientServeur_* ATable) {
    if (ANumero == 0 || !ATable || !AAutre.Existe(ANumero)) return 0;
    return ATable->NumeroDeIdent(AAutre.IdentDeNumero(ANumero));
}

// Synchronisation ---------------------------------------------------------------------------

template <class T>
void TXiUtilisateurs_<T>::MarquerNonSynchronises() {
    std::vector<uint32_t> numeros;
    this->TousLesNumeros(numeros);
    for (uint32_t n : numeros) {
        T record;
        this->LireArticle(n, record);
        record.Synchronise = false;
        this->ModifierArticle(n, record);
    }
}

template <class T>
void TXiUtilisateurs_<T>::SupprimerNonSynchronises() {
    std::vector<uint32_t> numeros;
    this->TousLesNumeros(numeros);
    for (uint32_t n : numeros)
        if (!this->GetArticleExistant(n)->Contenu().Synchronise) this->Retirer(n);
}

template <class T>
void TXiUtilisateurs_<T>::SynchroniserDepuis(const TXiUtilisateurs_& AAutre) {
    std::vector<uint32_t> numeros;
    AAutre.TousLesNumeros(numeros);
    for (uint32_t n : numeros) {
        T record;
        AAutre.LireArticle(n, record);
        TraduireNumeros(AAutre, record);
        if (const uint32_t ici = this->NumeroDeIdent(record.Ident)) {
            this->ModifierArticle(ici, record);
            continue;
        }
        // Added with its Ident, so that the next synchronisation finds it again.
        this->VerifierReferences(&record);
        if (this->Inserer(&record) == 0) throw EExceptionCreationImpossible(this);
        if (record.Ident > this->CompteurIdent()) this->SetCompteurIdent(record.Ident);
    }
}

template class TXiUtilisateurs_<TypeRazeVer>;
template class TXiUtilisateurs_<TypeGroupeUtilisateurs>;
template class TXiUtilisateurs_<TypeUtilisateur>;
template class TXiUtilisateurs_<TypeProfilServeur>;
template class TXiUtilisateurs_<TypeAffectationUtilisateur>;

// Online accounts ---------------------------------------------------------------------------

TXiRazeVer_Base::TXiRazeVer_Base() : IndexEtat(DeclarerIndex(false, {u"Etat"})) {}

// Groups ------------------------------------------------------------------------------------

TXiGroupeUtilisateurs::TXiGroupeUtilisateurs(int32_t AModeBase, TXiRazeVer* ARazeVer)
    : IndexNom(DeclarerIndex(true, {u"Nom"})),
      IndexAutorisations(DeclarerIndex(false, {u"Autorisations"})),
      IndexRazeVer(DeclarerIndex(false, {u"NumeroRazeVer"})),
      FModeBase(AModeBase),
      FRazeVer(ARazeVer) {}

void TXiGroupeUtilisateurs::DeclarerReferencements() {
    DeclarerReferencement(u"NumeroRazeVer", FRazeVer, true);
}

bool TXiGroupeUtilisateurs::EstModifiable(uint32_t ANumero) {
    return !ArticlesInitiaux.Contains(ANumero) && inherited::EstModifiable(ANumero);
}

bool TXiGroupeUtilisateurs::EstSupprimable(uint32_t ANumero) {
    return !ArticlesInitiaux.Contains(ANumero) && inherited::EstSupprimable(ANumero);
}

void TXiGroupeUtilisateurs::Vider() {
    inherited::Vider();
    NumeroSuperGroupe = 0;
}

uint32_t TXiGroupeUtilisateurs::ChercherParNom(const String& ANom) {
    TypeGroupeUtilisateurs cle;
    cle.Nom = ANom;
    return IndexNom->Chercher(cle);
}

bool TXiGroupeUtilisateurs::EstSuperGroupe(uint32_t ANumero) const {
    const TArticle<TypeGroupeUtilisateurs>* article = GetArticle(ANumero, 0);
    return article && article->Contenu().Autorisations == GA_Admin;
}

void TXiGroupeUtilisateurs::TraduireNumeros(const TXiUtilisateurs_& AAutre, TypeGroupeUtilisateurs& ARecord) {
    const auto& autre = static_cast<const TXiGroupeUtilisateurs&>(AAutre);
    ARecord.NumeroRazeVer = TraduireNumero(*autre.FRazeVer, ARecord.NumeroRazeVer, FRazeVer);
}

// Users -------------------------------------------------------------------------------------

TXiUtilisateur::TXiUtilisateur(int32_t AModeBase, TXiRazeVer* ARazeVer)
    : IndexLogin(new TIndexComparaison<TypeUtilisateur>(this, nullptr, DeclIndex(true), &ComparerLogins, nullptr,
                                                        {})),
      IndexNomPrenom(DeclarerIndex(true, {u"Nom", u"Prenom"})),
      IndexGenre(DeclarerIndex(false, {u"GenreUtilisateur"})),
      IndexRazeVer(DeclarerIndex(false, {u"NumeroRazeVer"})),
      IndexCAS(DeclarerIndex(false, {u"IdentifiantCAS"})),
      FModeBase(AModeBase),
      FRazeVer(ARazeVer) {}

void TXiUtilisateur::RemplirArticleDefaut(TypeUtilisateur& ARecord) {
    inherited::RemplirArticleDefaut(ARecord);
    ARecord.LoginUtilisateur.DeChaine(u"");
    ARecord.MotDePasse.DeChaine(u"");
}

void TXiUtilisateur::DeclarerReferencements() {
    DeclarerReferencement(u"NumeroRazeVer", FRazeVer, true);
}

bool TXiUtilisateur::EstModifiable(uint32_t ANumero) {
    return !ArticlesInitiaux.Contains(ANumero) && inherited::EstModifiable(ANumero);
}

bool TXiUtilisateur::EstSupprimable(uint32_t ANumero) {
    return !ArticlesInitiaux.Contains(ANumero) && inherited::EstSupprimable(ANumero);
}

void TXiUtilisateur::Vider() {
    inherited::Vider();
    NumeroSuperUtilisateur = 0;
    NumeroInvite = 0;
    ArticlesInitiaux.Clear();
}

void TXiUtilisateur::ReprendreEtat(const TXiUtilisateur& AAutre) {
    NumeroSuperUtilisateur = AAutre.NumeroSuperUtilisateur;
    NumeroInvite = AAutre.NumeroInvite;
    ArticlesInitiaux = AAutre.ArticlesInitiaux;
}

uint32_t TXiUtilisateur::ChercherParLogin(const TypeLoginChiffre& ALogin) {
    TypeUtilisateur cle;
    cle.LoginUtilisateur = ALogin;
    const uint32_t numero = IndexLogin->Chercher(cle);
    if (numero == 0 || ALogin.FModeComparaison == 3) return numero;
    return GetArticleExistant(numero)->Contenu().LoginUtilisateur.MemeValeurQue(ALogin) ? numero : 0;
}

uint32_t TXiUtilisateur::ChercherParLoginTexte(const String& ALogin) {
    TypeLoginChiffre login;
    login.DeChaine(ALogin);
    return ChercherParLogin(login);
}

String TXiUtilisateur::NomAffichage(uint32_t ANumero) const {
    const TArticle<TypeUtilisateur>* article = GetArticle(ANumero, 0);
    if (!article) return String();
    const TypeUtilisateur& u = article->Contenu();
    if (u.Nom.empty()) return u.LoginUtilisateur.EnChaine();
    return Trim(Format(u"%s %s %s", u.Civilite, u.Nom, u.Prenom));
}

void TXiUtilisateur::TraduireNumeros(const TXiUtilisateurs_& AAutre, TypeUtilisateur& ARecord) {
    const auto& autre = static_cast<const TXiUtilisateur&>(AAutre);
    ARecord.NumeroRazeVer = TraduireNumero(*autre.FRazeVer, ARecord.NumeroRazeVer, FRazeVer);
}

// Server profiles ---------------------------------------------------------------------------

TXiProfilServeur::TXiProfilServeur(int32_t AModeBase)
    : IndexNom(DeclarerIndex(true, {u"Nom"})),
      IndexPort(DeclarerIndex(true, {u"PortTcpEcoute"})),
      IndexEtat(DeclarerIndex(false, {u"EnService", u"Charge"})),
      FModeBase(AModeBase) {}

void TXiProfilServeur::Vider() {
    inherited::Vider();
    NumeroProfilCourant = 0;
}

// Assignments -------------------------------------------------------------------------------

TXiAffectationUtilisateur::TXiAffectationUtilisateur(int32_t AModeBase, TXiGroupeUtilisateurs* AGroupes,
                                                     TXiUtilisateur* AUtilisateurs, TXiProfilServeur* AProfils)
    : IndexProfilUtilisateur(DeclarerIndex(true, {u"NumeroProfilServeur", u"NumeroUtilisateur"})),
      IndexGroupe(DeclarerIndex(false, {u"NumeroGroupeUtilisateurs"})),
      IndexUtilisateur(DeclarerIndex(false, {u"NumeroUtilisateur"})),
      FModeBase(AModeBase),
      FGroupes(AGroupes),
      FUtilisateurs(AUtilisateurs),
      FProfils(AProfils) {}

void TXiAffectationUtilisateur::DeclarerReferencements() {
    DeclarerReferencement(u"NumeroProfilServeur", FProfils, false);
    DeclarerReferencement(u"NumeroUtilisateur", FUtilisateurs, false);
    DeclarerReferencement(u"NumeroGroupeUtilisateurs", FGroupes, false);
}

std::vector<uint32_t> TXiAffectationUtilisateur::AffectationsDeUtilisateur(uint32_t AUtilisateur) {
    TypeAffectationUtilisateur cle;
    cle.NumeroUtilisateur = AUtilisateur;
    std::vector<uint32_t> r;
    IndexUtilisateur->NumerosCorrespondants(cle, 0, r);
    return r;
}

std::vector<uint32_t> TXiAffectationUtilisateur::AffectationsDeGroupe(uint32_t AGroupe) {
    TypeAffectationUtilisateur cle;
    cle.NumeroGroupeUtilisateurs = AGroupe;
    std::vector<uint32_t> r;
    IndexGroupe->NumerosCorrespondants(cle, 0, r);
    return r;
}

std::vector<uint32_t> TXiAffectationUtilisateur::AffectationsDeProfil(uint32_t AProfil) {
    TypeAffectationUtilisateur cle;
    cle.NumeroProfilServeur = AProfil;
    std::vector<uint32_t> r;
    IndexProfilUtilisateur->NumerosCorrespondants(cle, 1, r);
    return r;
}

std::vector<uint32_t> TXiAffectationUtilisateur::UtilisateursDuGroupeSurProfil(uint32_t AGroupe, uint32_t AProfil) {
    std::vector<uint32_t> r;
    for (uint32_t n : AffectationsDeGroupe(AGroupe)) {
        const TypeAffectationUtilisateur& a = GetArticleExistant(n)->Contenu();
        if (a.NumeroProfilServeur == AProfil) r.push_back(a.NumeroUtilisateur);
    }
    return r;
}

uint32_t TXiAffectationUtilisateur::LireAffectation(uint32_t AUtilisateur, uint32_t AProfil,
                                                    TypeAffectationUtilisateur& AAffectation) {
    TypeAffectationUtilisateur cle;
    cle.NumeroProfilServeur = AProfil;
    cle.NumeroUtilisateur = AUtilisateur;
    const uint32_t numero = IndexProfilUtilisateur->Chercher(cle);
    if (numero != 0) LireArticle(numero, AAffectation);
    return numero;
}

uint32_t TXiAffectationUtilisateur::GroupeDeUtilisateurSurProfil(uint32_t AUtilisateur, uint32_t AProfil) {
    if (AUtilisateur != 0 && AUtilisateur == FUtilisateurs->NumeroSuperUtilisateur) return FGroupes->NumeroSuperGroupe;
    TypeAffectationUtilisateur affectation;
    return LireAffectation(AUtilisateur, AProfil, affectation) ? affectation.NumeroGroupeUtilisateurs : 0;
}

uint32_t TXiAffectationUtilisateur::LireGroupeDeUtilisateurSurProfil(uint32_t AUtilisateur, uint32_t AProfil,
                                                                     TypeGroupeUtilisateurs& AGroupe) {
    const uint32_t groupe = GroupeDeUtilisateurSurProfil(AUtilisateur, AProfil);
    if (groupe != 0) FGroupes->LireGroupeUtilisateurs(groupe, AGroupe);
    return groupe;
}

TypeGenreAutorisation TXiAffectationUtilisateur::AutorisationDeUtilisateurSurProfil(uint32_t AUtilisateur,
                                                                                    uint32_t AProfil) {
    if (!FUtilisateurs->Existe(AUtilisateur)) return GA_Consult;
    TypeGroupeUtilisateurs groupe;
    if (AUtilisateur == FUtilisateurs->NumeroSuperUtilisateur)
        return FGroupes->LireGroupeUtilisateurs(FGroupes->NumeroSuperGroupe, groupe) ? groupe.Autorisations
                                                                                    : GA_Consult;
    return LireGroupeDeUtilisateurSurProfil(AUtilisateur, AProfil, groupe) != 0 ? groupe.Autorisations : GA_Consult;
}

bool TXiAffectationUtilisateur::EstAdministrateurSurProfil(uint32_t AUtilisateur, uint32_t AProfil) {
    if (AUtilisateur == 0 || AUtilisateur == FUtilisateurs->NumeroInvite) return false;
    if (AUtilisateur == FUtilisateurs->NumeroSuperUtilisateur) return true;
    TypeAffectationUtilisateur affectation;
    return LireAffectation(AUtilisateur, AProfil, affectation) != 0 &&
           FGroupes->EstSuperGroupe(affectation.NumeroGroupeUtilisateurs);
}

void TXiAffectationUtilisateur::TraduireNumeros(const TXiUtilisateurs_& AAutre, TypeAffectationUtilisateur& ARecord) {
    const auto& autre = static_cast<const TXiAffectationUtilisateur&>(AAutre);
    ARecord.NumeroProfilServeur = TraduireNumero(*autre.FProfils, ARecord.NumeroProfilServeur, FProfils);
    ARecord.NumeroUtilisateur = TraduireNumero(*autre.FUtilisateurs, ARecord.NumeroUtilisateur, FUtilisateurs);
    ARecord.NumeroGroupeUtilisateurs =
        TraduireNumero(*autre.FGroupes, ARecord.NumeroGroupeUtilisateurs, FGroupes);
}
