#include "ui/bureau/galerie/BaseGalerieBureau.h"

#include "declarations/references/ServicesReferences.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/people/tests/PersonnesEssai.h"
#include "services/structure/ServiceClasse.h"
#include "engine/pupils/PartiesElevesEnCommun.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"

#include <optional>

namespace {

class TBaseGalerie : public TBaseGalerieBureau {
public:
    TBaseGalerie() {
        B.Liste->Vider();
        TRegistreServicesBase::CreerServices(B.Liste.get(), B.Couple.Net.get(), B.Base(), false);
        TBaseXiBrv* b = B.Base();
        std::map<std::u16string, uint32_t> classes;
        for (const char16_t* nom : {u"6A", u"6B", u"5A", u"5B", u"4A", u"4 Euro", u"3A", u"3B", u"3 Prépa"}) {
            uint32_t n = 0;
            b->GetService<IServiceClasse>()->Creer(nom, false, n);
            classes[nom] = n;
        }
        uint32_t famille = 0;
        b->GetService<IServiceFamille>()->Creer(u"Cycles", TypeGenresFamille{FAM_Classe}, famille);
        const auto rubrique = [&](const char16_t* ANom, std::initializer_list<const char16_t*> AClasses) {
            uint32_t r = 0, n = 0;
            b->GetService<IServiceSousFamille>()->Creer(ANom, famille, r);
            for (const char16_t* c : AClasses) b->GetService<IServiceRelationFamille>()->Creer(r, FAM_Classe, classes[c], n);
        };
        rubrique(u"Cycle 3", {u"6A", u"6B"});
        rubrique(u"Cycle 4", {u"5A", u"5B", u"4A", u"4 Euro", u"3A", u"3B"});
        rubrique(u"Sections européennes", {u"4 Euro"});
        uint32_t n = 0;
        b->GetService<IServiceFamille>()->Creer(u"Options", TypeGenresFamille{FAM_Classe}, n);
        for (const char16_t* genre : {u"ECOLE PRIMAIRE", u"LYCEE AGRICOLE", u"LYCEE PROFESSIONNEL", u"CFA"})
            b->GetService<IServiceGenreEtablissement>()->Creer(genre, n);
    }
    TBaseXiBrv* Base() const override { return B.Base(); }
    void PreparerPartiesEnCommun() override {
        TBaseXiBrv* b = B.Base();
        EnService.emplace(b, 7);
        const uint32_t classe = b->XiClasse()->ChercherParNom(u"5A");
        const auto partition = [&](const char16_t* ANom) {
            TypePartition p{};
            b->XiPartition()->RemplirArticleDefaut(p);
            p.Nom = ANom;
            p.NumeroClasse = classe;
            p.Ident = b->XiPartition()->ProchainIdent();
            return b->XiPartition()->CreerArticleSansControle(p);
        };
        const auto partie = [&](uint32_t APartition, const char16_t* ANom) {
            TypePartieDeClasse p{};
            b->XiPartieDeClasse()->RemplirArticleDefaut(p);
            p.Nom = ANom;
            p.NumeroClasse = classe;
            p.NumeroPartition = APartition;
            p.Ident = b->XiPartieDeClasse()->ProchainIdent();
            return b->XiPartieDeClasse()->CreerArticleSansControle(p);
        };
        const auto eleve = [&](const char16_t* ANom, const char16_t* APrenom) {
            TypeEleve e;
            b->XiEleve()->InitialiserArticle(&e);
            e.Nom = ANom;
            e.Prenom = APrenom;
            e.Ident = b->XiEleve()->ProchainIdent();
            return b->XiEleve()->CreerArticleSansControle(e);
        };
        const uint32_t langues = partition(u"Langues"), options = partition(u"Options"), sport = partition(u"Sport");
        const uint32_t anglais = partie(langues, u"Anglais"), latin = partie(options, u"Latin"),
                       natation = partie(sport, u"Natation");
        const uint32_t martin = eleve(u"MARTIN", u"Paul"), durand = eleve(u"DURAND", u"Léa"),
                       petit = eleve(u"PETIT", u"Hugo");
        CreerTablesElevesEnCommun();
        TXiPartieEleveEnCommun* paires = XiPartieEleveEnCommun();
        TXiEleveEnCommun* eleves = XiEleveEnCommun();
        paires->Creer({classe, 0, 0, 0, 0, TypeEtatDuLien::Rien});
        const uint32_t p1 = paires->Creer({classe, langues, anglais, options, latin, TypeEtatDuLien::Lien});
        const uint32_t p2 = paires->Creer({classe, langues, anglais, sport, natation, TypeEtatDuLien::Bonhomme});
        eleves->Creer({p1, cCocheDeuxParties, martin, cCocheDeuxParties});
        eleves->Creer({p1, cCochePartie1, petit, cCochePartie1});
        eleves->Creer({p2, cCocheDeuxParties, durand, cCocheDeuxParties});
        eleves->Creer({p2, cCocheDeuxParties, martin, cCochePartie1});
        eleves->Creer({p2, cCochePartie2, petit, cCochePartie2});
    }

private:
    TBasePersonnesEssai B;
    std::optional<TBaseEnServiceEssai> EnService;
};

} // namespace

std::unique_ptr<TBaseGalerieBureau> CreerBaseGalerieBureau() {
    return std::make_unique<TBaseGalerie>();
}
