#include "declarations/courses/ServiceSubstitutDirect.h"
#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/CompactageCours.h"
#include "services/courses/DroitCours.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "users/AccesBaseUtilisateurs.h"

namespace {

// The connection a hold counts for: a peer's call counts for the calling connection whatever
// identifier it sends; the server's own code names the connection it works for.
uint32_t ConnexionDuVerrouCompactage(uint32_t AIdentifiantDonne) {
    ComPtr<IGestionUtilisateurConnecte> connecte = GetExtensionGestionUtilisateurConnecte();
    if (connecte && connecte->GetIdentConnexion() > 0) return uint32_t(connecte->GetIdentConnexion());
    return AIdentifiantDonne;
}

// True while the compaction stays held after the move.
bool DeplacerVerrouCompactage(TBaseXiBrv* ABase, int32_t ASens, uint32_t AConnexion) {
    TCompteursVerrouillagesBrivel* compteurs = GetCompteursVerrouillages(ABase);
    return compteurs && compteurs->FPourCompactageCours->IncCompteur(ASens, int32_t(AConnexion));
}

bool EstCoursDeSubstitution(const TypeCours& ACours) {
    return ACours.StatutCours != EnseignementNormal && ACours.StatutCours != ConseilDeClasse;
}

// The substitutes are compacted by their own service.
ComPtr<IServiceSubstitutDirect> SubstitutsDuCompactage(const TServiceCoursDirect& AService) {
    ComPtr<IServiceSubstitutDirect> s;
    GetServiceSubstitutDirect(AService.GetListeProxiesServices(), s);
    return s;
}

// Every normal simple or father course that shares its identifier and calendar with another,
// once every substitute has been compacted.
std::vector<uint32_t> CoursACompacterDeLaBase(const TServiceCoursDirect& AService, TBaseXiBrv* ABase) {
    TXiCours* t = ABase->XiCours();
    std::vector<uint32_t> cours;
    bool substituts = false;
    for (uint32_t c = 1; c <= t->NombreLogique(); ++c) {
        if (!t->Existe(c)) continue;
        const TypeCours& k = t->GetArticleExistant(c)->Contenu();
        substituts = substituts || EstCoursDeSubstitution(k);
        if (k.StatutCours != EnseignementNormal || k.Parente == CoursFils || k.IdentifiantCours == 0) continue;
        if (t->NumerosCoursParIdentifiantEtCalendrier(k.IdentifiantCours, k.NumeroCalendrier).size() > 1)
            cours.push_back(c);
    }
    if (substituts) {
        SubstitutsDuCompactage(AService)->CompacterTousSubstituts();
        // The merges may have deleted some of those collected.
        std::erase_if(cours, [&](uint32_t c) { return !t->Existe(c); });
    }
    return cours;
}

} // namespace

void TServiceCoursDirect::VerrouillerCompactage(int32_t ASens, std::span<const uint32_t> ACours,
                                                uint32_t AIdentifiantConnexionVuDuServeur) {
    TBaseXiBrv* b = Base();
    const uint32_t connexion = ConnexionDuVerrouCompactage(AIdentifiantConnexionVuDuServeur);
    EnTransaction([&] {
        if (DeplacerVerrouCompactage(b, ASens, connexion)) return;
        TXiCours* t = b->XiCours();
        std::vector<uint32_t> aCompacter;
        if (!ACours.empty() && ACours.front() == 0)
            aCompacter = CoursACompacterDeLaBase(*this, b);
        else
            for (uint32_t c : ACours)
                if (t->Existe(c)) aCompacter.push_back(t->GetArticleExistant(c)->Contenu().NumeroCoursPere);
        for (uint32_t c : aCompacter) {
            if (!t->Existe(c)) continue;
            const TypeCours& k = t->GetArticleExistant(c)->Contenu();
            if (EstCoursDeSubstitution(k)) {
                SubstitutsDuCompactage(*this)->CompacterSubstitut(c);
                continue;
            }
            if (k.StatutCours != EnseignementNormal) continue;
            // Held while the family merges, so that the deletions it makes recompact nothing.
            DeplacerVerrouCompactage(b, 1, 0);
            try {
                CompacterFamille(b, c);
            } catch (...) {
                DeplacerVerrouCompactage(b, -1, 0);
                throw;
            }
            DeplacerVerrouCompactage(b, -1, 0);
        }
    });
}

void TServiceCoursDirect::DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) {
    TBaseXiBrv* b = Base();
    TXiCours* t = b->XiCours();
    if (!t->Existe(ANumeroCours)) return;
    VerifierDroitCours(b, ANumeroCours, true);
    EnTransaction([&] {
        uint32_t cours = ANumeroCours;
        TypeCours k;
        t->LireArticle(cours, k);
        if (k.Parente == CoursFils) {
            cours = k.NumeroCoursPere;
            if (!t->Existe(cours)) return;
            t->LireArticle(cours, k);
        }
        if (t->NumerosCoursParIdentifiantEtCalendrier(k.IdentifiantCours, k.NumeroCalendrier).size() <= 1) return;
        std::vector<uint32_t> famille{cours};
        if (k.Parente == CoursPere)
            for (uint32_t f : t->NumerosCoursFils(cours)) famille.push_back(f);
        for (uint32_t c : famille) {
            TypeCours r;
            t->LireArticle(c, r);
            r.IdentifiantCours = 0;
            ModifierCours(c, r);
        }
    });
}

bool TServiceCoursDirect::ForcerCompactageCours(uint32_t ACours1, uint32_t ACours2) {
    bool resultat = false;
    for (uint32_t c : {ACours1, ACours2})
        if (Base()->XiCours()->Existe(c)) VerifierDroitCours(Base(), c, true);
    EnTransaction([&] { resultat = CompacterCoursSiPossible(Base(), ACours1, ACours2); });
    return resultat;
}
