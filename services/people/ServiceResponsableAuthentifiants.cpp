// A guardian's three logins: his own (web space), the digital workspace's and the single sign-on's.

#include "declarations/staff/ServicesPersonnels.h"
#include "foundation/rtl/Format.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServiceResponsable.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Responsable.h"

namespace {
uint32_t& NumeroAuthentifiantDeGenreResponsable(TypeResponsable& AResponsable,
                                                TypeGenreAuthentifiant AGenre) {
    return AGenre == GAut_ENT   ? AResponsable.NumeroAuthentifiantENT
           : AGenre == GAut_CAS ? AResponsable.NumeroAuthentifiantCAS
                                : AResponsable.NumeroAuthentifiant;
}
} // namespace

void TServiceResponsable::ModifierAuthentifiantDeGenre(uint32_t ANumero, TypeGenreAuthentifiant AGenre,
                                                       TypeAuthentifiant& AAuthentifiant,
                                                       bool AActualiserDate) {
    EnTransaction([&] {
        TypeResponsable r = Lire(ANumero);
        TXiAuthentifiant* logins = Base()->XiAuthentifiant();
        if (AGenre == GAut_ENT && logins->Existe(r.NumeroAuthentifiantCAS)) {
            Authentifiants()->Supprimer(r.NumeroAuthentifiantCAS);
            r = Lire(ANumero);
        }
        uint32_t& numero = NumeroAuthentifiantDeGenreResponsable(r, AGenre);
        if (logins->Existe(numero)) {
            Authentifiants()->Modifier(numero, AAuthentifiant, AActualiserDate);
            return;
        }
        Authentifiants()->Creer(AAuthentifiant, numero);
        Table()->ModifierArticle(ANumero, r);
    });
}

void TServiceResponsable::ModifierAuthentifiant(uint32_t ANumeroResponsable,
                                                TypeAuthentifiant& AAuthentifiant, bool AActualiserDate) {
    ModifierAuthentifiantDeGenre(ANumeroResponsable, GAut_Brivel, AAuthentifiant, AActualiserDate);
}
void TServiceResponsable::ModifierAuthentifiantENT(uint32_t ANumeroResponsable,
                                                   TypeAuthentifiant& AAuthentifiantENT,
                                                   bool AActualiserDate) {
    ModifierAuthentifiantDeGenre(ANumeroResponsable, GAut_ENT, AAuthentifiantENT, AActualiserDate);
}
void TServiceResponsable::ModifierAuthentifiantCAS(uint32_t ANumeroResponsable,
                                                   TypeAuthentifiant& AAuthentifiantCAS,
                                                   bool AActualiserDate) {
    ModifierAuthentifiantDeGenre(ANumeroResponsable, GAut_CAS, AAuthentifiantCAS, AActualiserDate);
}

void TServiceResponsable::AffecterAuthentifiantParDefaut(uint32_t ANumeroResponsable) {
    const TypeResponsable r = Lire(ANumeroResponsable);
    TypeAuthentifiant a = AuthentifiantParDefaut(GAut_Brivel, r.Nom, r.Prenoms);
    ModifierAuthentifiant(ANumeroResponsable, a, true);
}
void TServiceResponsable::AffecterAuthentifiantENTParDefaut(uint32_t ANumeroResponsable) {
    const TypeResponsable r = Lire(ANumeroResponsable);
    TypeAuthentifiant a = AuthentifiantParDefaut(GAut_ENT, r.Nom, r.Prenoms);
    ModifierAuthentifiantENT(ANumeroResponsable, a, true);
}
void TServiceResponsable::AffecterAuthentifiantCASParDefaut(uint32_t ANumeroResponsable) {
    ModifierChamp(ANumeroResponsable, true, [](TypeResponsable& r) { r.NumeroAuthentifiantCAS = 0; });
}

// The record previously named is kept; the workspace kind computes its login at random and gets
// no password, the own kind a random one of the configured length.
void TServiceResponsable::AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroResponsable,
                                                              TypeGenreAuthentifiant AGenreAuthentifiant) {
    TServiceBrivel::VerifierEnumeration(AGenreAuthentifiant, GAut_Kelvora);
    EnTransaction([&] {
        TypeResponsable r = Lire(ANumeroResponsable);
        if (AGenreAuthentifiant == GAut_CAS) {
            r.NumeroAuthentifiantCAS = 0;
        } else {
            TRequetesAuthentifiant* requetes = Base()->RequetesAuthentifiantResponsable();
            TypeAuthentifiant a =
                Base()->XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Resp, AGenreAuthentifiant);
            requetes->CalculerLoginChiffre(r.Nom, r.Prenoms, AGenreAuthentifiant, 0, a.Login);
            requetes->CalculerMotDePasseChiffre(AGenreAuthentifiant, a.MotDePasse);
            a.MD5MotDePasse = TypeEmpreinteMD5{};
            uint32_t cree = 0;
            Authentifiants()->Creer(a, cree);
            if (AGenreAuthentifiant == GAut_Brivel) r.NumeroAuthentifiant = cree;
            if (AGenreAuthentifiant == GAut_ENT) r.NumeroAuthentifiantENT = cree;
        }
        Table()->ModifierArticle(ANumeroResponsable, r);
    });
}

ComPtr<IResultat> TServiceResponsable::ModifierLogin(uint32_t ANumeroResponsable, const String& ALogin) {
    EnTransaction([&] {
        const TypeResponsable r = Lire(ANumeroResponsable);
        if (!Base()->XiAuthentifiant()->Existe(r.NumeroAuthentifiant)) LeverModificationImpossible(Table());
        Authentifiants()->ModifierLoginEnHexa(r.NumeroAuthentifiant, ALogin);
    });
    return {};
}

ComPtr<IResultat> TServiceResponsable::ModifierLoginENT(uint32_t ANumeroResponsable,
                                                        const String& ALoginENT) {
    EnTransaction([&] {
        TypeResponsable r = Lire(ANumeroResponsable);
        if (Base()->XiAuthentifiant()->Existe(r.NumeroAuthentifiantCAS)) {
            Authentifiants()->Supprimer(r.NumeroAuthentifiantCAS);
            r = Lire(ANumeroResponsable);
        }
        if (!Base()->XiAuthentifiant()->Existe(r.NumeroAuthentifiantENT))
            LeverModificationImpossible(Table());
        Authentifiants()->ModifierLoginEnHexa(r.NumeroAuthentifiantENT, ALoginENT);
    });
    return {};
}

ComPtr<IResultat> TServiceResponsable::ModifierLoginCAS(uint32_t ANumeroResponsable,
                                                        const String& ALoginCAS) {
    TypeLoginChiffre login;
    login.DeChaineHexa(ALoginCAS);
    EnTransaction([&] {
        TypeResponsable r = Lire(ANumeroResponsable);
        if (Base()->XiAuthentifiant()->Existe(r.NumeroAuthentifiantCAS)) {
            Authentifiants()->ModifierLoginEnHexa(r.NumeroAuthentifiantCAS, login.EnChaineHexa());
            return;
        }
        TypeAuthentifiant a = Base()->XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Resp, GAut_CAS);
        a.Login = login;
        Authentifiants()->Creer(a, r.NumeroAuthentifiantCAS);
        Table()->ModifierArticle(ANumeroResponsable, r);
    });
    return {};
}

// Without an own login, nothing is done and nothing reported.
ComPtr<IResultat> TServiceResponsable::ModifierMotDePasse(uint32_t ANumeroResponsable,
                                                          const String& AMotDePasse,
                                                          bool AMasquerMotDePasse) {
    EnTransaction([&] {
        const TypeResponsable r = Lire(ANumeroResponsable);
        if (!Base()->XiAuthentifiant()->Existe(r.NumeroAuthentifiant)) return;
        Authentifiants()->ModifierMotDePasseEnHexa(r.NumeroAuthentifiant, AMotDePasse);
        Authentifiants()->ModifierMasquerMotDePasse(r.NumeroAuthentifiant, AMasquerMotDePasse);
    });
    return {};
}

namespace {
// An element's own result, when it returned one, joins the array's result.
void JoindreResultatResponsable(ComPtr<IResultat>& ATableau, const ComPtr<IResultat>& AElement) {
    if (ATableau && AElement) ATableau->AjouterResultat(AElement.get());
}
} // namespace

ComPtr<IResultat>
TServiceResponsable::ModifierLoginSelonModeTableau(std::span<const uint32_t> ATableauResponsables,
                                                   TypeModeCalculLogin AMode,
                                                   TypeOptionOperationTableau AOption) {
    TServiceBrivel::VerifierEnumeration(AMode, MCL_Aleatoire);
    std::vector<ComPtr<IResultat>> elements;
    ComPtr<IResultat> resultat = Tableau(ATableauResponsables, AOption, [&](uint32_t n) {
        TypeLoginChiffre login;
        Base()->RequetesAuthentifiantResponsable()->GenererLoginPersonne(n, AMode, GAut_Brivel, login);
        elements.push_back(ModifierLogin(n, login.EnChaineHexa()));
    });
    for (const auto& e : elements) JoindreResultatResponsable(resultat, e);
    return resultat;
}

ComPtr<IResultat> TServiceResponsable::ModifierLoginENTTableau(std::span<const uint32_t> ATableauResponsables,
                                                               TypeOptionOperationTableau AOption) {
    std::vector<ComPtr<IResultat>> elements;
    ComPtr<IResultat> resultat = Tableau(ATableauResponsables, AOption, [&](uint32_t n) {
        TypeLoginChiffre login;
        Base()->RequetesAuthentifiantResponsable()->GenererLoginPersonne(n, MCL_Aleatoire, GAut_ENT, login);
        elements.push_back(ModifierLoginENT(n, login.EnChaineHexa()));
    });
    for (const auto& e : elements) JoindreResultatResponsable(resultat, e);
    return resultat;
}

ComPtr<IResultat>
TServiceResponsable::ModifierMotDePasseAleatoireTableau(std::span<const uint32_t> ATableauResponsables,
                                                        TypeOptionOperationTableau AOption) {
    std::vector<ComPtr<IResultat>> elements;
    ComPtr<IResultat> resultat = Tableau(ATableauResponsables, AOption, [&](uint32_t n) {
        TypeMotDePasseChiffre motDePasse;
        Base()->RequetesAuthentifiantResponsable()->MotDePasseAleatoire(LongueurMotDePasse, motDePasse);
        elements.push_back(ModifierMotDePasse(n, motDePasse.EnChaineHexa(), false));
    });
    for (const auto& e : elements) JoindreResultatResponsable(resultat, e);
    return resultat;
}
