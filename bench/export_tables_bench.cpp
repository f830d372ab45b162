// The 65 tables of an export to the marks product (ConstruireTablesVarenta, dBase files in memory,
// inside a cancelled simulation transaction as the export's driver runs it) on school bases of
// 1,000 and 10,000 pupils in service: a class of 25 pupils for each 25, each pupil in his class
// for the year with one guardian, ten courses a class with its class and one of two teachers, a
// group of each two classes (no course is made of exactly a group's classes, so no group is
// generated).
//
// Reference, in the same round: as many fixed-width records as the export wrote, of the same
// lengths, written to a temporary file with plain fwrite.
//
// Goals: the median cost per pupil at 10,000 at most 1.5 times the one at 1,000 ("croissance");
// the ratio to the reference at each size is reported (goal 10, "sur_reference_<size>").

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "exchange/exports/EnsembleTablesVarenta.h"
#include "foundation/rtl/Streams.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace {

constexpr uint32_t kParClasse = 25;
constexpr uint32_t kCoursParClasse = 10;

template <class TTable, class T>
uint32_t InsererExportBanc(TTable* ATable, T ARecord) {
    ARecord.Ident = ATable->ProchainIdent();
    return ATable->CreerArticleSansControle(ARecord);
}

// The record count and length of every dBase flow of a collection.
std::vector<std::pair<uint32_t, uint32_t>> Enregistrements(ICollectionFluxImportExport& ACollection) {
    std::vector<std::pair<uint32_t, uint32_t>> r;
    for (int32_t i = 0; i < ACollection.Count(); ++i) {
        ComPtr<IFluxImportExport> flux;
        ACollection.GetItem(i, flux);
        auto* memoire = dynamic_cast<TCustomMemoryStream*>(flux->GetFlux());
        if (!memoire || memoire->Size() < 12) continue;
        const auto* o = static_cast<const uint8_t*>(memoire->Memory());
        r.emplace_back(uint32_t(o[4]) | uint32_t(o[5]) << 8 | uint32_t(o[6]) << 16 | uint32_t(o[7]) << 24,
                       uint32_t(o[10]) | uint32_t(o[11]) << 8);
    }
    return r;
}

class TEcoleExportBanc {
public:
    explicit TEcoleExportBanc(uint32_t AEleves) : Eleves(AEleves) {
        const std::string nom = "ecole-" + std::to_string(AEleves) + ".tlx";
        Couple.Creer(Dossier.Nom(nom));
        TBaseXiBrvEssai* b = Couple.BaseXi.get();
        ComPtr<ITransactionBase> t;
        b->DebuterTransaction(false, t);
        b->ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2025, 7, 4), EncodeDate(2024, 9, 2));
        std::vector<uint32_t> professeurs;
        const uint32_t nbClasses = AEleves / kParClasse;
        for (uint32_t i = 0; i < 2 * nbClasses; ++i) {
            TypeProfesseur p{};
            b->XiProfesseur()->RemplirArticleDefaut(p);
            p.Nom = NomDuRangBanc(i);
            professeurs.push_back(InsererExportBanc(b->XiProfesseur(), p));
        }
        uint32_t precedente = 0;
        for (uint32_t k = 0; k < nbClasses; ++k) {
            TypeContraintesClasse contraintes{};
            b->XiContraintesClasse()->RemplirArticleDefaut(contraintes);
            TypeClasse classe{};
            b->XiClasse()->RemplirArticleDefaut(classe);
            classe.Nom = u"C" + NomDuRangBanc(k);
            classe.NumeroContraintes = InsererExportBanc(b->XiContraintesClasse(), contraintes);
            const uint32_t c = InsererExportBanc(b->XiClasse(), classe);
            if (k % 2) {
                TypeGroupe g{};
                b->XiGroupe()->RemplirArticleDefaut(g);
                g.NomTlx = g.NomVarenta = u"G" + NomDuRangBanc(k);
                const uint32_t groupe = InsererExportBanc(b->XiGroupe(), g);
                for (uint32_t composante : {precedente, c})
                    InsererExportBanc(b->XiRelationGroupeComposante(),
                                      TypeRelationGroupeComposante{0, groupe, composante, Classe});
            }
            precedente = c;
            for (uint32_t n = 0; n < kCoursParClasse; ++n) {
                TypeCours cours{};
                b->XiCours()->RemplirArticleDefaut(cours);
                cours.DansDomaine = true;
                const uint32_t numero = InsererExportBanc(b->XiCours(), cours);
                for (const auto& [genre, ressource] :
                     {std::pair{Classe, c}, std::pair{Professeur, professeurs[2 * k + n % 2]}}) {
                    TypeRelationCoursRessource r{};
                    b->XiRelationCoursRessource()->RemplirArticleDefaut(r);
                    r.NumeroCours = numero;
                    r.GenreRessource = genre;
                    r.NumeroRessource = ressource;
                    InsererExportBanc(b->XiRelationCoursRessource(), r);
                }
            }
            for (uint32_t i = 0; i < kParClasse; ++i) {
                TypeEleve e{};
                b->XiEleve()->RemplirArticleDefaut(e);
                e.Nom = NomDuRangBanc(k * kParClasse + i);
                e.Prenom = u"Léa";
                const uint32_t eleve = InsererExportBanc(b->XiEleve(), e);
                InsererExportBanc(b->XiRelationRessourceEleve(),
                                  TypeRelationRessourceEleve{0, Classe, c, eleve, EncodeDate(2024, 9, 2),
                                                             EncodeDate(2025, 7, 4)});
                TypeResponsable parent{};
                b->XiResponsable()->RemplirArticleDefaut(parent);
                parent.Nom = e.Nom;
                TypeRelationEleveResponsable lien{};
                b->XiRelationEleveResponsable()->RemplirArticleDefaut(lien);
                lien.NumeroEleve = eleve;
                lien.NumeroResponsable = InsererExportBanc(b->XiResponsable(), parent);
                InsererExportBanc(b->XiRelationEleveResponsable(), lien);
            }
        }
        t->Valider();
        // A first export: the records the reference writes.
        bool erreur = false;
        Exporter(erreur);
    }

    // The export's seconds of thread time; its records kept for the reference.
    double Exporter(bool& AErreur) {
        TBaseEnServiceEssai enService(Couple.BaseXi.get(), 3);
        const double t0 = TempsProcesseur();
        ComPtr<ITransactionBase> simulation;
        Couple.BaseXi->DebuterTransaction(true, simulation);
        ComPtr<ICollectionFluxImportExport> collection;
        ConstruireTablesVarenta(false, 0, TSEP_Aucun, collection, nullptr, EncodeDate(2025, 1, 15));
        simulation->Annuler();
        const double s = TempsProcesseur() - t0;
        if (!collection || collection->Count() != 65) {
            AErreur = true;
            return s;
        }
        Records = Enregistrements(*collection);
        uint32_t eleves = 0;
        for (int32_t i = 0; i < collection->Count(); ++i) {
            ComPtr<IFluxImportExport> flux;
            collection->GetItem(i, flux);
            if (flux->GetNom() == u"TLX_ELEVE.DBF") eleves = Records[size_t(i)].first;
        }
        if (eleves != Eleves) AErreur = true;
        return s;
    }

    // The same records written with plain fwrite, each its own fixed width.
    double Reference(bool& AErreur) const {
        if (Records.empty()) {
            AErreur = true;
            return 0;
        }
        const std::string chemin = Dossier.Chemin + "/reference.dat";
        const double t0 = TempsProcesseur();
        FILE* f = std::fopen(chemin.c_str(), "wb");
        if (!f) {
            AErreur = true;
            return 0;
        }
        std::vector<char> enregistrement;
        for (const auto& [nombre, longueur] : Records) {
            enregistrement.assign(longueur, ' ');
            for (uint32_t i = 0; i < nombre; ++i) {
                if (longueur >= 11) std::snprintf(enregistrement.data() + 1, 11, "%10u", i);
                std::fwrite(enregistrement.data(), 1, enregistrement.size(), f);
            }
        }
        std::fclose(f);
        const double s = TempsProcesseur() - t0;
        std::filesystem::remove(chemin);
        return s;
    }

    TDossierBrvEssai Dossier;
    TCoupleBrvEssai Couple;
    uint32_t Eleves;
    std::vector<std::pair<uint32_t, uint32_t>> Records;
};

void BM_ExportTables_SoixanteCinqTables(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto petite = std::make_unique<TEcoleExportBanc>(1000);
        auto grande = std::make_unique<TEcoleExportBanc>(10000);
        AEtat.ResumeTiming();
        PublierDeuxTaillesContreReference(
            AEtat, ToursBanc(7), 1000, 10000,
            [&](uint32_t ATaille, bool AReference, bool& AErreur) {
                TEcoleExportBanc& ecole = ATaille == 1000 ? *petite : *grande;
                return AReference ? ecole.Reference(AErreur) : ecole.Exporter(AErreur);
            },
            "croissance", 1.5, 10, "an export did not give the 65 tables with every pupil", "eleve");
        AEtat.PauseTiming();
        petite.reset();
        grande.reset();
        AEtat.ResumeTiming();
    }
}
BENCHMARK(BM_ExportTables_SoixanteCinqTables)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
