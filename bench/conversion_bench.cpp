// The conversion of the marks product's group memberships before 22 ("RelGroupeEleveVAAvant22"),
// through the services and the verifiers, on generated schools of 400 and 4,000 pupils (classes of
// 25, each pupil in 6 groups, each group made of one part of every class and holding two placed
// courses; six links of a pupil, one per group, gathered as the older readers gather them).
//
//   - "sur_reference_<size>": reading the base from its file with its services installed and the
//     group converter run once everything is read (the overlap cleaning of the groups' courses,
//     each pupil put in his groups), against the same read with the converter off, both timed in
//     each round. Goal: at most 10.
//   - "par_eleve": the read with the converter, per pupil, at 4,000 over 400. Goal: at most 1.5.
//
// Each side reads its own copy of the file (made untimed, since the conversion journals its
// changes into the file it read); the services' list is made on both sides alike.

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "data/persistence/tests/OctetsEssai.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/rtl/Format.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "storedtables/conversion/ConvertisseurRelationGroupeEleveVRTAvant22.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "transport/invocation/ListeProxiesServices.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>
#include <memory>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace conversion_banc {

constexpr uint32_t kPetite = 400, kGrande = 4000, kGroupes = 6, kParClasse = 25;

struct TEcoleGroupesBanc {
    explicit TEcoleGroupesBanc(uint32_t AEleves) : Eleves(AEleves), Fichier(Dossier.Nom("ecole.tlx")) {
        TCoupleBrvEssai ecriture;
        ecriture.Creer(Fichier);
        Remplir(ecriture.BaseXi.get());
        ecriture.Enregistrer();
    }

    void Remplir(TBaseXiBrvEssai* B) {
        EnUneTransactionBanc(B, [&] {
            B->ParametresAnnee()->SetDomaineFrequence(H, CDomainePlein);
            Premiere = double(B->ParametresAnnee()->PremiereDate());
            Derniere = double(B->ParametresAnnee()->DerniereDate());
            for (uint32_t g = 0; g < kGroupes; ++g) {
                TypeGroupe groupe{};
                B->XiGroupe()->RemplirArticleDefaut(groupe);
                groupe.NomTlx = groupe.NomVarenta = NomDuRangBanc(g);
                Groupes.push_back(B->XiGroupe()->CreerArticle(groupe));
            }
            B->XiRegimeSortie()->TrouverOuCreerRegimeSortieParDefaut(false);
            for (uint32_t c = 0; c * kParClasse < Eleves; ++c) {
                TypeContraintesClasse contraintes;
                B->XiContraintesClasse()->RemplirArticleDefaut(contraintes);
                TypeClasse classe;
                B->XiClasse()->RemplirArticleDefaut(classe);
                classe.Nom = NomDuRangBanc(c);
                classe.NumeroContraintes = B->XiContraintesClasse()->CreerArticle(contraintes);
                const uint32_t numeroClasse = B->XiClasse()->CreerArticle(classe);
                // One part per group, each in a partition of its own.
                for (uint32_t g = 0; g < kGroupes; ++g) {
                    TypePartition partition{};
                    B->XiPartition()->RemplirArticleDefaut(partition);
                    partition.Nom = NomDuRangBanc(g);
                    partition.NumeroClasse = numeroClasse;
                    TypePartieDeClasse partie{};
                    B->XiPartieDeClasse()->RemplirArticleDefaut(partie);
                    partie.Nom = NomDuRangBanc(g);
                    partie.NumeroPartition = B->XiPartition()->CreerArticle(partition);
                    partie.NumeroClasse = numeroClasse;
                    TypeRelationGroupeComposante composante{};
                    B->XiRelationGroupeComposante()->RemplirArticleDefaut(composante);
                    composante.NumeroGroupe = Groupes[g];
                    composante.NumeroComposante = B->XiPartieDeClasse()->CreerArticle(partie);
                    composante.GenreComposante = PartieDivision;
                    B->XiRelationGroupeComposante()->CreerArticle(composante);
                }
                for (uint32_t i = c * kParClasse; i < std::min(Eleves, (c + 1) * kParClasse); ++i) {
                    TypeEleve e{};
                    B->XiEleve()->RemplirArticleDefaut(e);
                    e.Nom = NomDuRangBanc(i);
                    e.Prenom = u"Léa";
                    for (TypeGenreAuthentifiant genre : {GAut_Brivel, GAut_ENT}) {
                        TypeAuthentifiant a =
                            B->XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Eleves, genre);
                        a.Login.DeChaine(Format(u"e%u-%d", i, int32_t(genre)));
                        (genre == GAut_Brivel ? e.NumeroAuthentifiant : e.NumeroAuthentifiantENT) =
                            B->XiAuthentifiant()->CreerArticle(a);
                    }
                    const uint32_t eleve = B->XiEleve()->CreerArticle(e);
                    NumerosEleves.push_back(eleve);
                    TypeRelationRessourceEleve lien{};
                    B->XiRelationRessourceEleve()->RemplirArticleDefaut(lien);
                    lien.GenreRessource = Classe;
                    lien.NumeroRessource = numeroClasse;
                    lien.NumeroEleve = eleve;
                    lien.DateDebut = Premiere;
                    lien.DateFin = Derniere;
                    B->XiRelationRessourceEleve()->CreerArticle(lien);
                }
            }
            // Two courses a group, each group at places of its own.
            for (uint32_t g = 0; g < kGroupes; ++g)
                for (uint32_t k = 0; k < 2; ++k) {
                    TypeCours c;
                    B->XiCours()->RemplirArticleDefaut(c);
                    c.Etat = Pose;
                    c.Place = 4 * g + 2 * k;
                    c.Duree = 2;
                    c.DomainePotentiel = c.DomaineCours = CDomainePlein;
                    const uint32_t n = B->XiCours()->CreerArticle(c);
                    c.NumeroCoursPere = n;
                    B->XiCours()->ModifierArticle(n, c);
                    TypeRelationCoursRessource r{};
                    B->XiRelationCoursRessource()->RemplirArticleDefaut(r);
                    r.NumeroCours = n;
                    r.NumeroRessource = Groupes[g];
                    r.GenreRessource = Groupe;
                    r.DomaineRelation = CDomainePlein;
                    B->XiRelationCoursRessource()->CreerArticle(r);
                }
        });
    }

    // Seconds to read a copy of the file with its services installed, then (AConvertir) to run the
    // group converter over the pupils' gathered links. AErreur is set when the conversion did not
    // put every pupil in his groups.
    double TempsLecture(bool AConvertir, bool& AErreur) {
        const String copie = Dossier.Nom("lue.tlx");
        std::filesystem::remove(ToUtf8(copie));
        std::filesystem::copy_file(ToUtf8(Fichier), ToUtf8(copie));
        auto couple = std::make_unique<TCoupleBrvEssai>();
        std::unique_ptr<TListeProxiesServicesInvocables> liste(new TListeProxiesServicesInvocables);
        const double t0 = TempsProcesseur();
        ComPtr<IResultat> lu = couple->Lire(copie);
        if (lu && lu->EstErreur())
            throw Exception(u"the bench's base could not be read: " + net_essai::Arbre(lu.get()));
        couple->Net->SetListeServicesPropre(liste.get());
        couple->BaseXi->SetListeServices(liste.get());
        TRegistreServicesBase::CreerServices(liste.get(), couple->Net.get(), couple->BaseXi.get(), false);
        if (AConvertir) {
            TConvertisseurRelationGroupeEleveVRTAvant22 convertisseur(couple->BaseXi.get());
            for (uint32_t e : NumerosEleves)
                for (uint32_t g : Groupes) convertisseur.AjouterRelation(e, g, Premiere + 7, Derniere);
            ComPtr<IResultat> rapport;
            convertisseur.TraiterPostLecture(rapport);
            if (rapport) AErreur = true;
        }
        const double t = TempsProcesseur() - t0;
        if (AConvertir && couple->BaseXi->XiRelationRessourceEleve()->NombreArticles() !=
                              NumerosEleves.size() * (1 + kGroupes))
            AErreur = true;
        couple->BaseXi->SetListeServices(nullptr);
        couple->Net->SetListeServicesPropre(nullptr);
        liste->Vider();
        return t;
    }

    uint32_t Eleves;
    TDossierBrvEssai Dossier;
    String Fichier;
    double Premiere = 0, Derniere = 0;
    std::vector<uint32_t> Groupes, NumerosEleves;
};

TEcoleGroupesBanc& Ecole(uint32_t AEleves) {
    static std::map<uint32_t, std::unique_ptr<TEcoleGroupesBanc>> ecoles;
    std::unique_ptr<TEcoleGroupesBanc>& e = ecoles[AEleves];
    if (!e) e = std::make_unique<TEcoleGroupesBanc>(AEleves);
    return *e;
}

void BM_Conversion_GroupesVA(benchmark::State& AEtat) {
    for (auto _ : AEtat)
        PublierDeuxTaillesContreReference(
            AEtat, ToursBanc(3), kPetite, kGrande,
            [](uint32_t AEleves, bool AReference, bool& AErreur) {
                return Ecole(AEleves).TempsLecture(!AReference, AErreur);
            },
            "par_eleve", 1.5, 10.0, "the conversion did not put every pupil in his groups", "eleve");
}
BENCHMARK(BM_Conversion_GroupesVA)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace conversion_banc
