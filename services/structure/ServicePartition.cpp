#include "services/structure/ServicePartition.h"

#include "data/settings/ParametresBrv_Ressources.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "engine/complexcourses/UtilitaireBrv_NommagePartie.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"

TLX_CLASS_IMPL(TServicePartition)

void TServicePartition::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiPartition* t = b->XiPartition();
    EnregistrerService(IServicePartition::Declaration(), 10,
                       ParametresArticlesParNom(IServicePartition::Declaration(),
                                                {{u"ANumeroCree", t},
                                                 {u"ANumeroPartition", t},
                                                 {u"ATableauPartitions", t},
                                                 {u"ANumeroClasse", b->XiClasse()},
                                                 {u"ANoClasse", b->XiClasse()}},
                                                {{u"APartition", t}}));
}

void TServicePartition::CreerSurModele(TypePartition& APartition, uint32_t& ANumeroCree) {
    TypePartition p = APartition;
    ANumeroCree = Base()->XiPartition()->CreerArticle(p);
}

void TServicePartition::Creer(const String& ANom, uint32_t ANumeroClasse,
                              TypeGenreGenerationAutomatiquePartie AGenerationAutomatique, bool AGAEV,
                              uint32_t& ANumeroCree) {
    TXiPartition* t = Base()->XiPartition();
    TypePartition p{};
    t->RemplirArticleDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = ANumeroClasse;
    p.GenerationAutomatique = AGenerationAutomatique;
    p.Gaev = AGAEV;
    ANumeroCree = t->CreerArticle(p);
}

void TServicePartition::CreerDedoublement(uint32_t ANoClasse, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    VerifierReferenceObligatoire(b->XiClasse(), ANoClasse);
    EnTransaction([&] {
        Creer(b->ParametresRessources()->Valeurs().NommagePartie.FPartitionDedoublement, ANoClasse, GAPDedoublement, false,
              ANumeroCree);
        String prefixe;
        PrefixePartie(b, ANoClasse, CGenrePartieDedoublement, 0, false, String(), prefixe);
        ComPtr<IServicePartieDeClasse> parties;
        GetServiceDeListe(GetListeProxiesServices(), parties);
        for (uint32_t moitie : {1u, 2u}) {
            String nom;
            NomPartieUnique(b, prefixe, ANumeroCree, nom);
            uint32_t partie = 0;
            parties->CreerParGenerationAuto(nom, ANoClasse, ANumeroCree, GAPDedoublement, moitie, partie);
        }
    });
}

void TServicePartition::ModifierChamp(uint32_t ANumeroPartition, const std::function<void(TypePartition&)>& AChangement) {
    TXiPartition* t = Base()->XiPartition();
    TypePartition p;
    if (!t->TryLireArticle(ANumeroPartition, p)) LeverArticleInexistant(t);
    AChangement(p);
    t->ModifierArticle(ANumeroPartition, p);
}

// The colour order follows the names: a renamed partition holding parts recolours its class.
void TServicePartition::ModifierNom(uint32_t ANumeroPartition, const String& ANom) {
    EnTransaction([&] {
        ModifierChamp(ANumeroPartition, [&](TypePartition& p) { p.Nom = ANom; });
        if (!Base()->XiPartieDeClasse()->NumerosPartiesDeLaPartition(ANumeroPartition).empty())
            MettreAJourCouleurDeClasse(Base()->XiPartition()->GetNumeroClasse(ANumeroPartition));
    });
}

void TServicePartition::ModifierCouleurParties(uint32_t ANumeroPartition, TColor ACouleurParties) {
    ModifierChamp(ANumeroPartition, [&](TypePartition& p) { p.CouleurParties = ACouleurParties; });
}

void TServicePartition::ModifierGenerationAutomatique(uint32_t ANumeroPartition,
                                                      TypeGenreGenerationAutomatiquePartie AGenerationAutomatique) {
    ModifierChamp(ANumeroPartition, [&](TypePartition& p) { p.GenerationAutomatique = AGenerationAutomatique; });
}

// The flag only: turning parts and links into GAEV mode is the GAEV service's work.
void TServicePartition::ModifierGAEV(uint32_t ANumeroPartition, bool AGAEV) {
    ModifierChamp(ANumeroPartition, [&](TypePartition& p) { p.Gaev = AGAEV; });
}

void TServicePartition::MettreAJourCouleurDeClasse(uint32_t ANumeroClasse) {
    TBaseXiBrv* b = Base();
    VerifierReferenceObligatoire(b->XiClasse(), ANumeroClasse);
    TColor couleur = CouleurPaire;
    EnTransaction([&] {
        for (uint32_t partition : b->XiPartition()->NumerosPartitionsDeLaClasse(ANumeroClasse)) {
            if (b->XiPartieDeClasse()->NumerosPartiesDeLaPartition(partition).empty()) continue;
            try {
                ModifierCouleurParties(partition, couleur);
            } catch (const Exception&) {
                continue; // the partition keeps its colour, the next takes this one
            }
            couleur = couleur == CouleurPaire ? CouleurImpaire : CouleurPaire;
        }
    });
}

void TServicePartition::Supprimer(uint32_t ANumeroPartition, bool AGestionParEleve) {
    TBaseXiBrv* b = Base();
    VerifierReferenceObligatoire(b->XiPartition(), ANumeroPartition);
    EnTransaction([&] {
        // The last part's deletion already takes the partition with it.
        const auto parties = b->XiPartieDeClasse()->NumerosPartiesDeLaPartition(ANumeroPartition);
        AppelerSiReferencants<IServicePartieDeClasse>(*this, parties, [&](auto* s) {
            s->SupprimerTableau(parties, AGestionParEleve, OOT_AnnulerSiErreur);
        });
        const auto precisions =
            ReferencantsDeLaPersonne(b->XiPartition(), ANumeroPartition, b->XiSaisiePrecision(), u"NumeroPartitionImposee");
        AppelerSiReferencants<IServiceSaisiePrecision>(*this, precisions, [&](auto* s) {
            s->ModifierPartitionTableau(precisions, 0, OOT_AnnulerSiErreur);
        });
        if (b->XiPartition()->Existe(ANumeroPartition)) b->XiPartition()->Supprimer(ANumeroPartition);
    });
}

ComPtr<IResultat> TServicePartition::SupprimerTableau(std::span<const uint32_t> ATableauPartitions, bool AGestionParEleve,
                                                      TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        // Successes are not counted.
        r = ExecuterTableau(Base()->XiPartition(), true, ATableauPartitions, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n, AGestionParEleve); }, false);
    });
    return r;
}
