#include "ui/bureau/galerie/BaseGalerieBureau.h"

#include "declarations/references/ServicesReferences.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/people/tests/PersonnesEssai.h"
#include "services/structure/ServiceClasse.h"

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

private:
    TBasePersonnesEssai B;
};

} // namespace

std::unique_ptr<TBaseGalerieBureau> CreerBaseGalerieBureau() {
    return std::make_unique<TBaseGalerie>();
}
