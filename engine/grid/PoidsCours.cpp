#include "engine/grid/PoidsCours.h"

#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/occupation/ServiceBrv_RelationClasseMatiere.h"
#include "host/Patience.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_RelationClasseMatiere.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

#include <algorithm>
#include <map>
#include <memory>

namespace {

// One cache per loaded base, by base number.
std::map<int32_t, std::unique_ptr<TXiPoidsCours>> g_PoidsCoursParBase;
TypeNotificationRelationsClasseMatiere g_NotificationRelationsClasseMatiere = nullptr;

bool AvantPoids(const TypePoidsCours& A, const TypePoidsCours& B) {
    return A.NCours != B.NCours ? A.NCours < B.NCours : A.NClasse < B.NClasse;
}


} // namespace

const TypePoidsCours* TXiPoidsCours::Chercher(uint32_t ACours, uint32_t AClasse) const {
    const TypePoidsCours cle{ACours, AClasse, 0};
    auto it = std::lower_bound(FArticles.begin(), FArticles.end(), cle, AvantPoids);
    return it != FArticles.end() && it->NCours == ACours && it->NClasse == AClasse ? &*it : nullptr;
}

void TXiPoidsCours::Ajouter(const TypePoidsCours& APoids) {
    auto it = std::lower_bound(FArticles.begin(), FArticles.end(), APoids, AvantPoids);
    if (it != FArticles.end() && it->NCours == APoids.NCours && it->NClasse == APoids.NClasse)
        it->PCours = APoids.PCours;
    else
        FArticles.insert(it, APoids);
}

void TXiPoidsCours::Supprimer(uint32_t ACours, uint32_t AClasse) {
    const TypePoidsCours cle{ACours, AClasse, 0};
    auto it = std::lower_bound(FArticles.begin(), FArticles.end(), cle, AvantPoids);
    if (it != FArticles.end() && it->NCours == ACours && it->NClasse == AClasse) FArticles.erase(it);
}

TXiPoidsCours& PoidsCoursDeBase(TBaseXiBrv* ABase) {
    std::unique_ptr<TXiPoidsCours>& table = g_PoidsCoursParBase[ABase->NumeroBase()];
    if (!table) table = std::make_unique<TXiPoidsCours>();
    return *table;
}

void ReinitialiserPoidsCours(TBaseXiBrv* ABase) {
    g_PoidsCoursParBase[ABase->NumeroBase()] = std::make_unique<TXiPoidsCours>();
}

void LibererPoidsCours(TBaseXiBrv* ABase) {
    g_PoidsCoursParBase.erase(ABase->NumeroBase());
}

uint32_t PoidsDuCours(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ANumeroCours,
                      bool ACreer) {
    TXiCours* cours = ABase->XiCours();
    TSauvegardeCourant sauve(cours);
    if (ANumeroCours == 0 || !cours->GestionCourant()->Acceder(ANumeroCours)) return 0;
    uint32_t classe;
    if (AGenre == Classe)
        classe = ANumero;
    else if (AGenre == PartieDivision)
        classe = ABase->XiPartieDeClasse()->GetNumeroClasse(ANumero);
    else
        return 0;
    TXiPoidsCours& cache = PoidsCoursDeBase(ABase);
    const TypeCours& c = cours->Courant().Contenu;
    if (c.Parente == CoursPere) {
        auto rafraichir = [&](TBaseXiBrv*, void*) {
            const uint32_t fils = cours->GestionCourant()->NumeroArticleCourant();
            cache.Supprimer(fils, classe);
            PoidsDuCours(ABase, Classe, classe, fils, true);
            return false;
        };
        ParcourirCoursLies(ABase, ANumeroCours, rafraichir, nullptr);
        return 0;
    }
    if (const TypePoidsCours* p = cache.Chercher(ANumeroCours, classe)) return p->PCours;
    // Kept with its storage from call to call (every course mask asks it for each class); nothing
    // below comes back here.
    thread_local std::vector<uint32_t> matieres;
    matieres.clear();
    ABase->RequetesCoursDeRessource()->MatieresDuCours(ANumeroCours, Classe, classe, false, CDomainePlein, matieres);
    if (!ACreer) matieres.push_back(cours->Courant().Contenu.NumeroMatiere);
    TXiRelationClasseMatiere* liens = ABase->XiRelationClasseMatiere();
    uint32_t poids = 0;
    for (uint32_t m : matieres) {
        if (m == 0) continue;
        if (TArticle<TypeRelationClasseMatiere>* a = liens->GetArticle(liens->LienClasseMatiere(classe, m), 0))
            poids = std::max(poids, a->Contenu().Poids);
    }
    if (ACreer) {
        if (poids != 0) cache.Ajouter({ANumeroCours, classe, poids});
    } else if (poids == 0) {
        poids = 1;
    }
    return poids;
}

void SetNotificationRelationsClasseMatiere(TypeNotificationRelationsClasseMatiere ANotification) {
    g_NotificationRelationsClasseMatiere = ANotification;
}

void MaJPointeurRelationClasseMatiere(TBaseXiBrv* ABase, bool AAvecPatience) {
    if (AAvecPatience && ABase->XiCours()->NombreArticles() > 700)
        ExecuterAvecPatience(u"Traitement en cours...", [ABase] { PurgerRelationsClasseMatiere(ABase); });
    else
        PurgerRelationsClasseMatiere(ABase);
    CreerRelationsClasseMatiereParDefaut(ABase);
    ReinitialiserPoidsCours(ABase);
    if (g_NotificationRelationsClasseMatiere) g_NotificationRelationsClasseMatiere(3);
}
