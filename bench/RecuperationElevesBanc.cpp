#include "bench/RecuperationElevesBanc.h"

#include "bench/RatiosBanc.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/pupils/ServiceEleve.h"
#include "exchange/nationalbuild/tests/ElevesGEPEssai.h"

#include <utility>
#include <vector>

// The test bases' classes, registered in the unit that uses them, as in each test program.
TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace {

// The mirror of ANombre pupils as the pupil files' transfer writes it.
void RemplirMiroirBanc(TBaseElevesGEPEssai& B, uint32_t ANombre) {
    constexpr uint32_t ParDivision = 25;
    std::vector<uint32_t> divisions;
    for (uint32_t d = 0; d * ParDivision < ANombre; ++d) {
        const String nom = u"D" + IntToStr(int32_t(d));
        uint32_t classe = 0;
        B.Service<IServiceClasse>()->Creer(nom, false, classe);
        divisions.push_back(B.Division(nom, B.Principal));
    }
    uint32_t responsable = 0;
    for (uint32_t i = 0; i < ANombre; ++i) {
        const uint32_t eleve =
            B.EleveGEP(u"NOM" + IntToStr(int32_t(i)), u"Prénom" + IntToStr(int32_t(i % 700)), 38000 + i % 3000,
                       [&](TypeEleveGEP& e) {
                           e.NumeroDivision = divisions[i / ParDivision];
                           e.NumeroNational = u"N" + IntToStr(int32_t(i));
                       });
        B.MatiereDeEleveGEP(eleve, 1);
        if (i % 2 == 0)
            responsable = B.ResponsableGEP(u"PARENT" + IntToStr(int32_t(i)), u"Prénoms",
                                           IntToStr(int32_t(i)) + u" rue des écoles");
        B.Lien(eleve, responsable, 1);
    }
}

} // namespace

// The run (or the bare creations of its pupils) over a new base of ANombre mirror pupils; AErreur
// when the base does not end with every pupil (and, for the run, every link).
double RecuperationElevesBanc(uint32_t ANombre, bool AReference, bool& AErreur) {
    TBaseElevesGEPEssai B;
    RemplirMiroirBanc(B, ANombre);
    TBaseXiBrv* b = B.Base();
    double t = 0;
    if (AReference) {
        std::vector<std::pair<TypeEleve, TypeCoordonnees>> eleves;
        for (TParcoursIndex<TypeEleveGEP> p = b->XiEleveGEP()->GetEnumerator(); p.Suivant();) {
            TypeEleve e;
            b->XiEleve()->RemplirArticleDefaut(e);
            e.Nom = p.Article().Nom;
            e.Prenom = p.Article().Prenom;
            e.InfoNaissance = p.Article().InfoNaissance;
            e.NumeroNational = p.Article().NumeroNational;
            TypeCoordonnees c;
            b->XiCoordonneesMemoire()->LireArticle(p.Article().NumeroCoordonneesMemoire, c);
            c.Ident = 0;
            eleves.emplace_back(e, c);
        }
        ComPtr<IServiceEleve> service = B.Service<IServiceEleve>();
        const double debut = TempsProcesseur();
        for (auto& [eleve, coordonnees] : eleves) {
            uint32_t cree = 0;
            service->CreerSurModeleAvecCoordonnees(eleve, coordonnees, cree);
        }
        t = TempsProcesseur() - debut;
    } else {
        const double debut = TempsProcesseur();
        B.Executer({MRG_ImporterEleves, MRG_MettreAJourEleves});
        t = TempsProcesseur() - debut;
        if (b->XiRelationEleveResponsable()->NombreArticles() != ANombre) AErreur = true;
    }
    if (b->XiEleve()->NombreArticles() != ANombre) AErreur = true;
    return t;
}

