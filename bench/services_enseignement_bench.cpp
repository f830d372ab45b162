// Teaching services created through their service for every class and every group of school
// bases of 50 and 500 classes (groups of two classes, half as many as the classes), one service
// of each of twelve subjects (three subject groups of four) for each class and each group, every
// fourth of them co-taught by a second teacher: a group service gets one class part per class,
// its sub-services copied under each part, and every service its grading-period links and the
// teachers' and levels' subject-group links. The classes have their levels already; the default
// progression, not offered by this server, is a stand-in that does nothing.
//
// The reference creates the same rows (sub-subjects, services, grading-period links,
// subject-group links of levels and teachers) on a fresh base built alike, with the tables'
// checked creations in the order of their numbers (a service that is its own father is created
// without it, then modified); it checks that each row gets the number it had. Each side runs in
// one committed transaction of a school base over a real file; the bases are built unmeasured,
// one for each side of each round, and the two sizes and sides are taken in turn.
//
// Goals: the cost per service call at 500 classes at most 1.5 times the cost at 50
// ("par_service_500_sur_50"); the ratio to the reference reported, goal at most 5
// ("sur_reference_<size>").

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "services/teaching/tests/ServiceServiceEssai.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace {

constexpr uint32_t kMatieresBanc = 12;

// One teaching service to create: its class or group, subject, teacher and co-teacher (0: none).
struct TypeServiceBanc {
    uint32_t Classe, Groupe, Matiere, Professeur, CoEnseignant;
};

struct TBaseServicesBanc {
    explicit TBaseServicesBanc(uint32_t AClasses) {
        TBaseXiBrv* b = B.Base();
        EnUneTransactionBanc(b, [&] {
            b->XiPeriodeNotation()->TrouverOuCreerPeriodesPredefinies(false);
            std::vector<uint32_t> niveaux, matieres, classes, profs;
            for (uint32_t n = 0; n < 4; ++n) niveaux.push_back(B.NouveauNiveau(NomDuRangBanc(n)));
            for (uint32_t g = 0; g < 3; ++g) {
                const uint32_t meta = B.NouvelleMetaMatiere(u"G" + NomDuRangBanc(g));
                for (uint32_t m = 0; m < 4; ++m) matieres.push_back(B.MatiereDuGroupe(u"M" + NomDuRangBanc(g * 4 + m), meta));
            }
            for (uint32_t c = 0; c < AClasses; ++c) {
                const uint32_t n = B.NouvelleClasse(u"C" + NomDuRangBanc(c));
                TypeClasse classe = B.Classe(n);
                classe.NumeroNiveau = niveaux[c % niveaux.size()];
                classe.GenreNotation = TypeGenreNotation::Trimestrielle;
                b->XiClasse()->ModifierArticle(n, classe);
                classes.push_back(n);
            }
            for (uint32_t p = 0; p < AClasses / 2 + kMatieresBanc; ++p) profs.push_back(B.NouveauProfesseur(NomDuRangBanc(p)));
            auto ajouter = [&](uint32_t AClasse, uint32_t AGroupe) {
                for (uint32_t m : matieres) {
                    const size_t k = Services.size();
                    Services.push_back({AClasse, AGroupe, m, profs[k % profs.size()],
                                        k % 4 == 3 ? profs[(k + 1) % profs.size()] : 0});
                }
            };
            for (uint32_t c : classes) ajouter(c, 0);
            for (uint32_t c = 0; c + 1 < AClasses; c += 2)
                ajouter(0, B.GroupeDeClasses(u"G" + NomDuRangBanc(c), {classes[c], classes[c + 1]}));
        });
        for (TXiClientServeur_* t : Tables()) Avant[t] = t->TousLesNumeros().size();
        for (int32_t i = 0; i < b->NombreTables(); ++i)
            Nombres.push_back(b->GetTableFromIndex(i)->NombreArticles());
    }

    // The tables the services write.
    std::vector<TXiClientServeur_*> Tables() const {
        TBaseXiBrv* b = B.Base();
        return {b->XiSousMatiere(), b->XiService(), b->XiRelationPeriodeNotationService(),
                b->XiRelationNiveauMetaMatiere(), b->XiRelationProfMetaMatiere()};
    }

    void CreerParLeService() {
        ComPtr<IServiceService> services = B.Service<IServiceService>();
        for (const TypeServiceBanc& s : Services) {
            TypeService modele = B.Modele(s.Matiere, s.Classe, s.Groupe, s.Professeur, s.CoEnseignant != 0);
            uint32_t n = 0;
            if (s.CoEnseignant != 0) {
                const uint32_t co[] = {s.CoEnseignant};
                services->Creer(modele, co, n);
            } else {
                services->Creer(modele, {}, n);
            }
        }
    }

    // Whether only the tables the services write changed.
    bool SeulesLesTablesAttenduesOntChange() const {
        TBaseXiBrv* b = B.Base();
        const std::vector<TXiClientServeur_*> attendues = Tables();
        for (int32_t i = 0; i < b->NombreTables(); ++i) {
            TXiClientServeur_* t = b->GetTableFromIndex(i);
            if (t->NombreArticles() != Nombres[size_t(i)] &&
                std::find(attendues.begin(), attendues.end(), t) == attendues.end())
                return false;
        }
        return true;
    }

    TBaseServicesEnseignementEssai B;
    std::vector<TypeServiceBanc> Services;
    std::map<TXiClientServeur_*, size_t> Avant;
    std::vector<uint32_t> Nombres;
};

// The rows of ASource past the first AAvant created again in ADest, in the order of their
// numbers; false when one gets another number.
template <class T, class R>
bool RecreerLignes(T* ASource, T* ADest, size_t AAvant) {
    const std::vector<uint32_t> numeros = ASource->TousLesNumeros();
    for (size_t i = AAvant; i < numeros.size(); ++i) {
        R r = ASource->GetArticleExistant(numeros[i])->Contenu();
        if (ADest->CreerArticle(r) != numeros[i]) return false;
    }
    return true;
}

bool RecreerServices(TXiService* ASource, TXiService* ADest, size_t AAvant) {
    const std::vector<uint32_t> numeros = ASource->TousLesNumeros();
    for (size_t i = AAvant; i < numeros.size(); ++i) {
        const TypeService s = ASource->GetArticleExistant(numeros[i])->Contenu();
        TypeService cree = s;
        const bool sonProprePere = s.IdentServicePere == s.Ident;
        if (sonProprePere) cree.IdentServicePere = 0;
        if (ADest->CreerArticle(cree) != numeros[i]) return false;
        if (sonProprePere) ADest->ModifierArticle(numeros[i], s);
    }
    return true;
}

// The seconds of one side on a fresh base of AClasses classes; AErreur set when the side left
// the base other than expected.
double MesurerServicesBanc(uint32_t AClasses, bool AReference, bool& AErreur) {
    TBaseServicesBanc a(AClasses);
    if (!AReference) {
        const double t = TempsEnUneTransactionBanc(a.B.Base(), [&] { a.CreerParLeService(); });
        AErreur = AErreur || !a.SeulesLesTablesAttenduesOntChange() ||
                  a.B.Base()->XiService()->NombreArticles() <= a.Services.size();
        return t;
    }
    // The rows the services make, then made again on a base built alike.
    EnUneTransactionBanc(a.B.Base(), [&] { a.CreerParLeService(); });
    TBaseServicesBanc r(AClasses);
    TBaseXiBrv* s = a.B.Base();
    TBaseXiBrv* d = r.B.Base();
    bool ok = true;
    const double t = TempsEnUneTransactionBanc(d, [&] {
        ok = RecreerLignes<TXiSousMatiere, TypeSousMatiere>(s->XiSousMatiere(), d->XiSousMatiere(), r.Avant[d->XiSousMatiere()]) &&
             RecreerServices(s->XiService(), d->XiService(), r.Avant[d->XiService()]) &&
             RecreerLignes<TXiRelationPeriodeNotationService, TypeRelationPeriodeNotationService>(
                 s->XiRelationPeriodeNotationService(), d->XiRelationPeriodeNotationService(),
                 r.Avant[d->XiRelationPeriodeNotationService()]) &&
             RecreerLignes<TXiRelationNiveauMetaMatiere, TypeRelationNiveauMetaMatiere>(
                 s->XiRelationNiveauMetaMatiere(), d->XiRelationNiveauMetaMatiere(),
                 r.Avant[d->XiRelationNiveauMetaMatiere()]) &&
             RecreerLignes<TXiRelationProfMetaMatiere, TypeRelationProfMetaMatiere>(
                 s->XiRelationProfMetaMatiere(), d->XiRelationProfMetaMatiere(), r.Avant[d->XiRelationProfMetaMatiere()]);
    });
    AErreur = AErreur || !ok || d->XiService()->NombreArticles() != s->XiService()->NombreArticles() ||
              d->XiRelationPeriodeNotationService()->NombreArticles() != s->XiRelationPeriodeNotationService()->NombreArticles();
    return t;
}

void BM_ServicesEnseignement_CreationPourChaqueClasseEtGroupe(benchmark::State& AEtat) {
    constexpr uint32_t petite = 50, grande = 500;
    for (auto _ : AEtat) {
        // The calls grow with the classes: per service at 500 over per service at 50.
        PublierDeuxTaillesContreReference(AEtat, ToursBanc(3), petite, grande, MesurerServicesBanc,
                                          "par_service_500_sur_50", 1.5, 5,
                                          "a side left the base other than expected", "service",
                                          kMatieresBanc * 3.0 / 2);
    }
}

BENCHMARK(BM_ServicesEnseignement_CreationPourChaqueClasseEtGroupe)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
