#include "services/people/ServicesCopiesUtilisateurs.h"

#include "declarations/staff/ServicesPersonnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/TablesUtilisateurs.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

TLX_CLASS_IMPL(TServiceCopieGroupeUtilisateur)
TLX_CLASS_IMPL(TServiceCopieUtilisateur)

namespace {

// The articles of a user-base table in ascending ident order.
template <class X>
std::vector<uint32_t> NumerosParIdentCopies(X* ATable) {
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    for (uint32_t n : *ATable) paires.emplace_back(ATable->IdentDeNumero(n), n);
    std::sort(paires.begin(), paires.end());
    std::vector<uint32_t> numeros;
    numeros.reserve(paires.size());
    for (const auto& p : paires) numeros.push_back(p.second);
    return numeros;
}

// The articles of a school-base table, taken before the loop changes them.
std::vector<uint32_t> NumerosCopies(const TXi& ATable) {
    std::vector<uint32_t> numeros;
    for (uint32_t n : ATable) numeros.push_back(n);
    return numeros;
}

// The right precisions granted to that beneficiary, deleted through their service.
void SupprimerPrecisionsDeCopie(TServiceBrivel& AService, TypeGenrePrecisionDroitPour AGenre,
                                uint32_t ANumero) {
    const std::vector<uint32_t> precisions =
        AService.Base()->XiPrecisionDroit()->NumerosParPour(ANumero, AGenre);
    if (precisions.empty()) return;
    ComPtr<IServicePrecisionDroit> service;
    GetServicePrecisionDroit(AService.GetListeProxiesServices(), service);
    service->SupprimerTableau(precisions, OOT_AnnulerSiErreur);
}

} // namespace

// Group copies ------------------------------------------------------------------------------

TXiCopieGroupeUtilisateur* TServiceCopieGroupeUtilisateur::Table() const {
    return Base()->XiCopieGroupeUtilisateur();
}

void TServiceCopieGroupeUtilisateur::DeclarerProxies() {
    TXiCopieGroupeUtilisateur* t = Table();
    EnregistrerService(IServiceCopieGroupeUtilisateur::Declaration(), TypesDeClientPersonnes,
                       {{u"ModifierNom", u"ANumeroCopieGroupeUtilisateur", t},
                        {u"Supprimer", u"ANumeroCopieGroupeUtilisateur", t}});
}

void TServiceCopieGroupeUtilisateur::ModifierNom(uint32_t ANumeroCopieGroupeUtilisateur, const String& ANom) {
    VerifierModificationAutorisee(Table(), ANumeroCopieGroupeUtilisateur);
    TypeCopieGroupeUtilisateur c;
    Table()->LireArticle(ANumeroCopieGroupeUtilisateur, c);
    c.Nom = ANom;
    Table()->ModifierArticle(ANumeroCopieGroupeUtilisateur, c);
}

void TServiceCopieGroupeUtilisateur::Supprimer(uint32_t ANumeroCopieGroupeUtilisateur) {
    VerifierSuppressionAutorisee(Table(), ANumeroCopieGroupeUtilisateur);
    EnTransaction([&] {
        const std::vector<uint32_t> membres =
            Base()->XiCopieUtilisateur()->NumerosParCopieGroupe(ANumeroCopieGroupeUtilisateur);
        if (!membres.empty()) {
            ComPtr<IServiceCopieUtilisateur> copies = GetServiceCopieUtilisateur(GetListeProxiesServices());
            if (!copies) LeverContexteIncorrect();
            for (uint32_t m : membres) copies->AffecterCopieGroupeParDefautANumero(m);
        }
        SupprimerPrecisionsDeCopie(*this, GPDP_GroupeUtilisateur, ANumeroCopieGroupeUtilisateur);
        Table()->Supprimer(ANumeroCopieGroupeUtilisateur);
    });
}

void TServiceCopieGroupeUtilisateur::Synchroniser(bool AEtCopieUtilisateur) {
    TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs();
    if (!groupes) return;
    TXiCopieGroupeUtilisateur* t = Table();
    EnTransaction([&] {
        std::unordered_set<uint32_t> gardees;
        std::vector<uint32_t> sansCopie;
        TypeGroupeUtilisateurs g;
        TypeCopieGroupeUtilisateur c;
        const std::vector<uint32_t> ordre = NumerosParIdentCopies(groupes);
        for (uint32_t n : ordre) {
            groupes->LireArticle(n, g);
            const uint32_t copie = t->ChercherParNumeroOriginal(n);
            if (copie == 0) {
                sansCopie.push_back(n);
                continue;
            }
            gardees.insert(copie);
            t->LireArticle(copie, c);
            if (c.Nom != g.Nom) {
                c.Nom = g.Nom;
                t->ModifierArticle(copie, c);
            }
        }
        for (uint32_t n : sansCopie) {
            groupes->LireArticle(n, g);
            const uint32_t copie = t->ChercherParNom(g.Nom);
            if (copie != 0 && !gardees.contains(copie)) {
                gardees.insert(copie);
                t->LireArticle(copie, c);
                if (c.Nom != g.Nom || c.NumeroOriginal != n) {
                    c.Nom = g.Nom;
                    c.NumeroOriginal = n;
                    t->ModifierArticle(copie, c);
                }
            } else {
                t->RemplirArticleDefaut(c);
                c.Nom = g.Nom;
                c.NumeroOriginal = n;
                gardees.insert(t->CreerArticle(c));
            }
        }
        for (uint32_t copie : NumerosCopies(*t)) {
            if (gardees.contains(copie)) continue;
            t->LireArticle(copie, c);
            if (c.NumeroOriginal != 0) {
                c.NumeroOriginal = 0;
                t->ModifierArticle(copie, c);
            }
        }
        if (AEtCopieUtilisateur) {
            ComPtr<IServiceCopieUtilisateur> copies = GetServiceCopieUtilisateur(GetListeProxiesServices());
            if (!copies) LeverContexteIncorrect();
            copies->Synchroniser();
        }
    });
}

// User copies -------------------------------------------------------------------------------

TXiCopieUtilisateur* TServiceCopieUtilisateur::Table() const {
    return Base()->XiCopieUtilisateur();
}

void TServiceCopieUtilisateur::DeclarerProxies() {
    TXiCopieUtilisateur* t = Table();
    EnregistrerService(IServiceCopieUtilisateur::Declaration(), TypesDeClientPersonnes,
                       {{u"ModifierIdentite", u"ANumeroCopieUtilisateur", t},
                        {u"TransfererA", u"ANumeroCopieUtilisateur", t},
                        {u"TransfererA", u"ARemplacant", t},
                        {u"AffecterCopieGroupeParDefautANumero", u"ANumeroCopieUtilisateur", t},
                        {u"Supprimer", u"ANumeroCopieUtilisateur", t}});
}

void TServiceCopieUtilisateur::ModifierIdentite(uint32_t ANumeroCopieUtilisateur, const String& ANom,
                                                const String& APrenom) {
    VerifierModificationAutorisee(Table(), ANumeroCopieUtilisateur);
    TypeCopieUtilisateur c;
    Table()->LireArticle(ANumeroCopieUtilisateur, c);
    c.Nom = ANom;
    c.Prenom = APrenom;
    Table()->ModifierArticle(ANumeroCopieUtilisateur, c);
}

void TServiceCopieUtilisateur::TransfererA(uint32_t ANumeroCopieUtilisateur, uint32_t ARemplacant) {
    Table()->VerifierArticle(ANumeroCopieUtilisateur, false);
    Table()->VerifierArticle(ARemplacant, false);
    EnTransaction([&] {
        const std::vector<uint32_t> precisions =
            Base()->XiPrecisionDroit()->NumerosParPour(ANumeroCopieUtilisateur, GPDP_Utilisateur);
        if (precisions.empty()) return;
        ComPtr<IServicePrecisionDroit> service;
        GetServicePrecisionDroit(GetListeProxiesServices(), service);
        service->ModifierTableauPour(precisions, TypePrecisionDroitPour{GPDP_Utilisateur, ARemplacant},
                                     OOT_AnnulerSiErreur);
    });
}

void TServiceCopieUtilisateur::AffecterCopieGroupeParDefautANumero(uint32_t ANumeroCopieUtilisateur) {
    VerifierModificationAutorisee(Table(), ANumeroCopieUtilisateur);
    TypeCopieUtilisateur c;
    Table()->LireArticle(ANumeroCopieUtilisateur, c);
    c.NumeroCopieGroupe = 0;
    Table()->ModifierArticle(ANumeroCopieUtilisateur, c);
}

void TServiceCopieUtilisateur::Supprimer(uint32_t ANumeroCopieUtilisateur) {
    VerifierSuppressionAutorisee(Table(), ANumeroCopieUtilisateur);
    EnTransaction([&] {
        SupprimerPrecisionsDeCopie(*this, GPDP_Utilisateur, ANumeroCopieUtilisateur);
        Table()->Supprimer(ANumeroCopieUtilisateur);
    });
}

void TServiceCopieUtilisateur::Synchroniser() {
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    if (!utilisateurs) return;
    TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
    TXiProfilServeur* profils = GetXiProfilServeur();
    TXiCopieUtilisateur* t = Table();
    TXiCopieGroupeUtilisateur* groupes = Base()->XiCopieGroupeUtilisateur();
    // The copy of the user's group in the server's current profile; 0 for none.
    auto copieGroupeAttendue = [&](uint32_t AUtilisateur) -> uint32_t {
        if (!affectations || !profils) return 0;
        const uint32_t groupe =
            affectations->GroupeDeUtilisateurSurProfil(AUtilisateur, profils->GetNumeroProfilCourant());
        return groupe == 0 ? 0 : groupes->ChercherParNumeroOriginal(groupe);
    };
    auto aligner = [&](uint32_t ACopie, TypeCopieUtilisateur& C, const TypeUtilisateur& U, uint32_t AOriginal,
                       uint32_t AGroupe) {
        if (C.Nom == U.Nom && C.Prenom == U.Prenom && C.NumeroOriginal == AOriginal &&
            C.NumeroCopieGroupe == AGroupe)
            return;
        C.Nom = U.Nom;
        C.Prenom = U.Prenom;
        C.NumeroOriginal = AOriginal;
        C.NumeroCopieGroupe = AGroupe;
        t->ModifierArticle(ACopie, C);
    };
    EnTransaction([&] {
        std::unordered_set<uint32_t> gardees;
        std::vector<uint32_t> sansCopie;
        TypeUtilisateur u;
        TypeCopieUtilisateur c;
        for (uint32_t n : NumerosParIdentCopies(utilisateurs)) {
            utilisateurs->LireArticle(n, u);
            const uint32_t copie = t->ChercherParNumeroOriginal(n);
            if (copie == 0) {
                sansCopie.push_back(n);
                continue;
            }
            gardees.insert(copie);
            t->LireArticle(copie, c);
            aligner(copie, c, u, n, copieGroupeAttendue(n));
        }
        for (uint32_t n : sansCopie) {
            utilisateurs->LireArticle(n, u);
            const uint32_t copie = t->ChercherParNomPrenom(u.Nom, u.Prenom);
            const uint32_t groupe = copieGroupeAttendue(n);
            if (copie == 0 || gardees.contains(copie)) {
                t->RemplirArticleDefaut(c);
                c.Nom = u.Nom;
                c.Prenom = u.Prenom;
                c.NumeroOriginal = n;
                c.NumeroCopieGroupe = groupe;
                gardees.insert(t->CreerArticle(c));
            } else {
                gardees.insert(copie);
                t->LireArticle(copie, c);
                aligner(copie, c, u, n, groupe);
            }
        }
        for (uint32_t copie : NumerosCopies(*t)) {
            if (gardees.contains(copie)) continue;
            t->LireArticle(copie, c);
            if (c.NumeroOriginal != 0) {
                c.NumeroOriginal = 0;
                t->ModifierArticle(copie, c);
            }
            if (c.NumeroCopieGroupe != 0 && !groupes->Existe(c.NumeroCopieGroupe)) {
                c.NumeroCopieGroupe = 0;
                t->ModifierArticle(copie, c);
            }
        }
    });
}
