#include "server/donnees/IdentificationPersonnes.h"

#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/NomEtPrenom.h"
#include "server/core/VqServeur.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"

#include <cstring>
#include <vector>

TIdentificationPersonnes::TIdentificationPersonnes() = default;
TIdentificationPersonnes::~TIdentificationPersonnes() = default;

void TIdentificationPersonnes::DefinirBase(TBaseXiBrv* ABase) {
    if (ABase != FBase) FCles.Vider();
    FBase = ABase;
}

void TIdentificationPersonnes::Installer(TVqServeur& AServeur) {
    AServeur.SurIdentificationPersonne = Methode<&TIdentificationPersonnes::Identifier>(this);
    AServeur.SurAutoriserInviteClient = Methode<&TIdentificationPersonnes::AutoriserInviteClient>(this);
    AServeur.SurAutoriserModifRestreinte = Methode<&TIdentificationPersonnes::AutoriserModifRestreinte>(this);
    AServeur.SurPersonneConnue = Methode<&TIdentificationPersonnes::PersonneConnue>(this);
}

void TIdentificationPersonnes::Retirer(TVqServeur& AServeur) {
    AServeur.SurIdentificationPersonne = {};
    AServeur.SurAutoriserInviteClient = {};
    AServeur.SurAutoriserModifRestreinte = {};
    AServeur.SurPersonneConnue = {};
}

namespace {

template <class TTable>
bool PersonneAvecLoginIdentification(TTable* APersonnes, TXiAuthentifiant* ALogins, uint32_t AIdent) {
    const uint32_t numero = APersonnes && AIdent != 0 ? APersonnes->NumeroDeIdent(AIdent) : 0;
    const auto* personne = numero != 0 ? APersonnes->GetArticle(numero, 0) : nullptr;
    const uint32_t login = personne ? personne->Contenu().NumeroAuthentifiant : 0;
    return login != 0 && ALogins && ALogins->GetArticle(login, 0) != nullptr;
}

} // namespace

bool TIdentificationPersonnes::PersonneConnue(uint8_t AGenreUtilisateur, uint32_t AIdentEtendu) {
    if (!FBase) return true; // nothing to judge by: the base's services refuse meanwhile
    if (AGenreUtilisateur == ML_ModeEnseignant)
        return PersonneAvecLoginIdentification(FBase->XiProfesseur(), FBase->XiAuthentifiant(), AIdentEtendu);
    if (AGenreUtilisateur == ML_VieScolaire)
        return PersonneAvecLoginIdentification(FBase->XiPersonnel(), FBase->XiAuthentifiant(), AIdentEtendu);
    return false;
}

bool TIdentificationPersonnes::LoginDe(uint32_t ANumeroAuthentifiant, const TypeLoginChiffre& ALogin) const {
    TXiAuthentifiant* logins = FBase ? FBase->XiAuthentifiant() : nullptr;
    const auto* login = logins && ANumeroAuthentifiant != 0 ? logins->GetArticle(ANumeroAuthentifiant, 0) : nullptr;
    if (!login) return false;
    try {
        return login->Contenu().Login.MemeValeurQue(ALogin);
    } catch (const Exception&) {
        return false; // a login that cannot be read is nobody's
    }
}

bool TIdentificationPersonnes::AutoriserInviteClient(TypeProduitVeltrane AProduit, uint32_t AIdentEtendu,
                                                     uint8_t& ARaison, const TypeLoginChiffre& ALoginEtendu) {
    bool accorde = false;
    TXiProfesseur* professeurs = FBase ? FBase->XiProfesseur() : nullptr;
    const uint32_t numero = professeurs && AIdentEtendu != 0 ? professeurs->NumeroDeIdent(AIdentEtendu) : 0;
    const auto* professeur = numero != 0 ? professeurs->GetArticle(numero, 0) : nullptr;
    if (professeur && AProduit == PVQ_TLX) {
        accorde = true;
    } else if (professeur && AProduit == PVQ_VARENTA && LoginDe(professeur->Contenu().NumeroAuthentifiant, ALoginEtendu)) {
        TXiAutorisationProfesseur* autorisations = FBase->XiAutorisationProfesseur();
        const uint32_t profil = professeur->Contenu().NumeroAutorisation;
        const auto* autorisation = autorisations && profil != 0 ? autorisations->GetArticle(profil, 0) : nullptr;
        accorde = autorisation && autorisation->Contenu().AutModeEnseignant.SaisieNotes;
    }
    ARaison = accorde ? LoginOk : ConnexionRefusee;
    return accorde;
}

bool TIdentificationPersonnes::AutoriserModifRestreinte(TypeProduitVeltrane AProduit, uint32_t AIdentEtendu,
                                                        uint8_t& ARaison, const TypeLoginChiffre& ALoginEtendu) {
    TXiPersonnel* personnels = FBase ? FBase->XiPersonnel() : nullptr;
    const uint32_t numero =
        AProduit == PVQ_VARENTA && personnels && AIdentEtendu != 0 ? personnels->NumeroDeIdent(AIdentEtendu) : 0;
    const auto* personnel = numero != 0 ? personnels->GetArticle(numero, 0) : nullptr;
    const bool accorde = personnel && LoginDe(personnel->Contenu().NumeroAuthentifiant, ALoginEtendu);
    ARaison = accorde ? LoginOk : ConnexionRefusee;
    return accorde;
}

int32_t TIdentificationPersonnes::Identifier(const uint8_t* ABloc, uint32_t ATaille, String& AIdentite,
                                             uint32_t& AIdentEtendu, TypeMotDePasseChiffre& AMotDePasse,
                                             TypeLoginChiffre& ALoginEtendu, uint32_t&, uint8_t& AGenreUtilisateur,
                                             TypeLoginChiffre& ALogin, TypeModeDeLogin AMode,
                                             TypeMasqueCryptage& AMasque) {
    if (!FBase) return 0;
    int32_t trouves = 0;
    if (AMode == ML_ModeEnseignant)
        trouves = Chercher(FBase->XiProfesseur(), AMode, ABloc, ATaille, ALogin, AIdentite, AIdentEtendu,
                           AMotDePasse, ALoginEtendu, AMasque);
    else if (AMode == ML_VieScolaire)
        trouves = Chercher(FBase->XiPersonnel(), AMode, ABloc, ATaille, ALogin, AIdentite, AIdentEtendu,
                           AMotDePasse, ALoginEtendu, AMasque);
    if (trouves > 0) AGenreUtilisateur = uint8_t(AMode);
    return trouves;
}

template <class TTable>
int32_t TIdentificationPersonnes::Chercher(TTable* APersonnes, TypeModeDeLogin AMode, const uint8_t* ABloc,
                                           uint32_t ATaille, const TypeLoginChiffre& ALogin, String& AIdentite,
                                           uint32_t& AIdentEtendu, TypeMotDePasseChiffre& AMotDePasse,
                                           TypeLoginChiffre& ALoginEtendu, TypeMasqueCryptage& AMasque) {
    TXiAuthentifiant* logins = FBase->XiAuthentifiant();
    if (!APersonnes || !logins) return 0;
    if (!FEssai) {
        const TypeCleAES128 aucune = {};
        FEssai = std::make_unique<TChiffreurClientServeur>(aucune);
    }
    std::vector<uint32_t> numeros;
    APersonnes->TousLesNumeros(numeros);
    TBytes source;
    int32_t trouves = 0;
    for (uint32_t n : numeros) {
        const auto* personne = APersonnes->GetArticle(n, 0);
        if (!personne || personne->Contenu().NumeroAuthentifiant == 0) continue;
        const auto* login = logins->GetArticle(personne->Contenu().NumeroAuthentifiant, 0);
        if (!login) continue;
        const TypeAuthentifiant& a = login->Contenu();
        TypeMasqueCryptage masque;
        try {
            source.clear();
            TCacheClesClientServeur::AjouterSource(source, ALogin);
            TCacheClesClientServeur::AjouterSource(source, a.Login);
            FCles.Charger((uint64_t(AMode) << 32) | n, source,
                          [&](TypeCleAES128& ACle) { TChiffreurClientServeur::DeriverCle(ALogin, a.Login, ACle); },
                          *FEssai);
            if (!FEssai->TryDechiffrer(ABloc, int32_t(ATaille), masque, sizeof masque)) continue;
        } catch (const Exception&) {
            continue; // a login that cannot be read matches nothing
        }
        if (++trouves > 1) break;
        ALoginEtendu = a.Login;
        AMotDePasse = a.MotDePasse;
        AIdentEtendu = personne->Contenu().Ident;
        AIdentite = FormerNomEtPrenom({personne->Contenu().Nom, personne->Contenu().Prenom, {}, {}, {}}, FNOM_Standard,
                                      MNP_Nom_Prenom);
        std::memcpy(AMasque, masque, sizeof masque);
    }
    return trouves;
}
