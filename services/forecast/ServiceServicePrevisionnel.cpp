#include "services/forecast/ServiceServicePrevisionnel.h"

#include "data/persistence/ResultatBase.h"
#include "queries/previsions/RequetesPrevisionnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/forecast/ParcoursPrevisionnel.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"

#include <map>

TLX_CLASS_IMPL(TServiceServicePrevisionnel)

void TServiceServicePrevisionnel::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiServicePrevisionnel* t = b->XiServicePrevisionnel();
    EnregistrerService(
        IServiceServicePrevisionnel::Declaration(), 10,
        ParametresArticlesParNom(IServiceServicePrevisionnel::Declaration(),
                                 {{u"ANumeroServicePrevisionnel", t},
                                  {u"ANumeroServicePere", t},
                                  {u"ANumeroCree", t},
                                  {u"ATableauServices", t},
                                  {u"ANumeroRelationMatiereMEF", b->XiRelationMatiereMEF()},
                                  {u"ANumeroClassePrev", b->XiClassePrev()},
                                  {u"ANumeroAlignementMatiere", b->XiAlignementMatierePrevisionnel()},
                                  {u"ANumeroDiscipline", b->XiDiscipline()},
                                  {u"ANumeroPonderation", b->XiPonderation()},
                                  {u"ANumeroMatiere", b->XiMatiere()},
                                  {u"ANumeroRelationClassePrevMEF", b->XiRelationClassePrevMEF()},
                                  {u"ANumeroMEF", b->XiMEF()}},
                                 {{u"AServicePrevisionnel", t}}));
}

TypeServicePrevisionnel TServiceServicePrevisionnel::Lire(uint32_t AService) const {
    TypeServicePrevisionnel s;
    Base()->XiServicePrevisionnel()->LireArticle(AService, s);
    return s;
}

void TServiceServicePrevisionnel::Ecrire(uint32_t AService, const TypeServicePrevisionnel& AValeur) {
    TypeServicePrevisionnel s = AValeur;
    Base()->XiServicePrevisionnel()->ModifierArticle(AService, s);
}

std::vector<uint32_t> TServiceServicePrevisionnel::Fils(uint32_t AService) {
    TypeEnsembleCardinal fils;
    Base()->XiRelationServicesPrevisionnels()->ServicesFils(AService, false, fils);
    fils.Remove(AService);
    return fils.GetItems();
}

std::vector<uint32_t> TServiceServicePrevisionnel::FilsAutomatiques(uint32_t AService) {
    std::vector<uint32_t> r;
    TypeServicePrevisionnel f;
    for (uint32_t n : Fils(AService))
        if (Base()->XiServicePrevisionnel()->TryLireArticle(n, f) && !f.CreationManuelle) r.push_back(n);
    return r;
}

ComPtr<IResultat> TServiceServicePrevisionnel::Tableau(std::span<const uint32_t> AServices,
                                                       TypeOptionOperationTableau AOption, bool ASuppression,
                                                       const std::function<void(uint32_t)>& AOperation,
                                                       bool ACompter) {
    return ExecuterTableauDeLiens(*this, Base()->XiServicePrevisionnel(), ASuppression, AServices, AOption,
                                  ACompter, AOperation);
}

uint32_t TServiceServicePrevisionnel::CoursDuService(uint32_t AService) {
    return Base()->RequetesPrevisionnels()->CoursPrevisionnelsDuService(AService);
}

uint32_t TServiceServicePrevisionnel::NiveauDeLaClasse(uint32_t AClassePrev) {
    return Base()->XiClassePrev()->NumeroNiveauDeLaClassePrev(AClassePrev);
}

uint32_t TServiceServicePrevisionnel::NiveauDeLAlignement(uint32_t AAlignement) {
    const uint32_t niveau = Base()->RequetesPrevisionnels()->NiveauDeLAlignement(AAlignement);
    return niveau == TRequetesPrevisionnels::NiveauIllisible ? 0 : niveau;
}

void TServiceServicePrevisionnel::InitialiserDureeProfesseursDuCours(uint32_t ACours) {
    TRequetesPrevisionnels* r = Base()->RequetesPrevisionnels();
    const std::vector<uint32_t> profs = r->ProfesseursDuCoursPrevisionnel(ACours).GetItems();
    if (profs.empty()) return;
    Fournisseur<IServiceProfesseurPrevisionnel>()->InitialiserDureeTableau(
        profs, r->DureeCoursPrevisionnel(ACours, true), OOT_AnnulerSiErreur);
}

// Plain operations ---------------------------------------------------------------------------

void TServiceServicePrevisionnel::CreerSurModele(TypeServicePrevisionnel& AServicePrevisionnel,
                                                 uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiServicePrevisionnel()->CreerArticle(AServicePrevisionnel);
}

void TServiceServicePrevisionnel::ModifierSurModele(uint32_t ANumeroServicePrevisionnel,
                                                    TypeServicePrevisionnel& AServicePrevisionnel) {
    const TypeServicePrevisionnel s = Lire(ANumeroServicePrevisionnel);
    VerifierPereSansCycle(ANumeroServicePrevisionnel, AServicePrevisionnel.NumeroServicePere);
    AServicePrevisionnel.Ident = s.Ident;
    Ecrire(ANumeroServicePrevisionnel, AServicePrevisionnel);
}

void TServiceServicePrevisionnel::ModifierAlignementMatierePrevisionnel(uint32_t ANumeroServicePrevisionnel,
                                                                        uint32_t ANumeroAlignementMatiere) {
    Base()->XiAlignementMatierePrevisionnel()->VerifierArticle(ANumeroAlignementMatiere, true);
    TypeServicePrevisionnel s = Lire(ANumeroServicePrevisionnel);
    s.NumeroAlignementMatiere = ANumeroAlignementMatiere;
    Ecrire(ANumeroServicePrevisionnel, s);
}

ComPtr<IResultat> TServiceServicePrevisionnel::ModifierAlignementMatierePrevisionnelTableau(
    std::span<const uint32_t> ATableauServices, uint32_t ANumeroAlignementMatiere,
    TypeOptionOperationTableau AOption) {
    return Tableau(ATableauServices, AOption, false,
                   [&](uint32_t n) { ModifierAlignementMatierePrevisionnel(n, ANumeroAlignementMatiere); });
}

void TServiceServicePrevisionnel::ModifierCreationManuelle(uint32_t ANumeroServicePrevisionnel,
                                                           bool ACreationManuelle) {
    TypeServicePrevisionnel s = Lire(ANumeroServicePrevisionnel);
    s.CreationManuelle = ACreationManuelle;
    Ecrire(ANumeroServicePrevisionnel, s);
}

ComPtr<IResultat> TServiceServicePrevisionnel::ModifierCreationManuelleTableau(
    std::span<const uint32_t> ATableauServices, bool ACreationManuelle, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauServices, AOption, false,
                   [&](uint32_t n) { ModifierCreationManuelle(n, ACreationManuelle); });
}

void TServiceServicePrevisionnel::ModifierNombreDeFils(uint32_t ANumeroServicePrevisionnel,
                                                       uint32_t ANombreDeFils) {
    TypeServicePrevisionnel s = Lire(ANumeroServicePrevisionnel);
    s.NombreDeFils = ANombreDeFils;
    Ecrire(ANumeroServicePrevisionnel, s);
}

void TServiceServicePrevisionnel::VerifierPereSansCycle(uint32_t AService, uint32_t APere) const {
    if (APere == 0 || APere == AService) return;
    TXiServicePrevisionnel* t = Base()->XiServicePrevisionnel();
    std::set<uint32_t> vus{APere};
    TypeServicePrevisionnel p;
    for (uint32_t n = APere; t->TryLireArticle(n, p) && p.NumeroServicePere != n;) {
        n = p.NumeroServicePere;
        if (n == AService) throw EArgumentInvalide(u"Ce service est un ascendant du père demandé");
        if (!vus.insert(n).second) break;
    }
}

void TServiceServicePrevisionnel::ModifierPere(uint32_t ANumeroServicePrevisionnel, bool AEstPere,
                                               uint32_t ANumeroServicePere) {
    TXiServicePrevisionnel* t = Base()->XiServicePrevisionnel();
    t->VerifierArticle(ANumeroServicePere, true);
    TypeServicePrevisionnel s = Lire(ANumeroServicePrevisionnel);
    VerifierPereSansCycle(ANumeroServicePrevisionnel, ANumeroServicePere);
    s.EstPere = AEstPere;
    s.NumeroServicePere = ANumeroServicePere;
    Ecrire(ANumeroServicePrevisionnel, s);
}

void TServiceServicePrevisionnel::ForcerDesactivationCrees(bool ADesactivationForcee) {
    FDesactivationForcee = ADesactivationForcee;
}

// Propagating setters ------------------------------------------------------------------------

void TServiceServicePrevisionnel::ModifierEffectif(uint32_t ANumeroServicePrevisionnel, uint32_t AEffectif) {
    TypeServicePrevisionnel s = Lire(ANumeroServicePrevisionnel);
    TEntreeParcoursPrevisionnel entree(FParcoursEffectif, ANumeroServicePrevisionnel);
    if (!entree.Entre()) return;
    EnTransaction([&] {
        const uint32_t ancien = s.Effectif;
        TBaseXiBrv* b = Base();
        // The marker is never stored: it asks for the headcount of the root's study codes.
        s.Effectif = AEffectif == EffectifCalcule
                         ? b->RequetesPrevisionnels()->EffectifMEFDuService(
                               b->XiServicePrevisionnel()->NumeroServiceRacine(ANumeroServicePrevisionnel))
                         : AEffectif;
        Ecrire(ANumeroServicePrevisionnel, s);
        if (AEffectif != ancien && s.EstPere && s.NombreDeFils > 0)
            for (uint32_t f : Fils(ANumeroServicePrevisionnel)) ModifierEffectif(f, AEffectif);
    });
}

ComPtr<IResultat>
TServiceServicePrevisionnel::ModifierEffectifTableau(std::span<const uint32_t> ATableauServices,
                                                     uint32_t AEffectif, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauServices, AOption, false, [&](uint32_t n) { ModifierEffectif(n, AEffectif); });
}

void TServiceServicePrevisionnel::ModifierDiscipline(uint32_t ANumeroServicePrevisionnel,
                                                     uint32_t ANumeroDiscipline) {
    Base()->XiDiscipline()->VerifierArticle(ANumeroDiscipline, true);
    TypeServicePrevisionnel s = Lire(ANumeroServicePrevisionnel);
    TEntreeParcoursPrevisionnel entree(FParcoursDiscipline, ANumeroServicePrevisionnel);
    if (!entree.Entre()) return;
    EnTransaction([&] {
        const uint32_t ancienne = s.NumeroDiscipline;
        s.NumeroDiscipline = ANumeroDiscipline;
        Ecrire(ANumeroServicePrevisionnel, s);
        if (!s.EstPere) return;
        const std::vector<uint32_t> structures =
            Base()->XiRelationStructureServiceClassePrev()->StructuresDuServiceDeDiscipline(
                ANumeroServicePrevisionnel, ancienne);
        if (!structures.empty())
            Fournisseur<IServiceStructureClassePrev>()->ModifierDisciplineTableau(structures, ANumeroDiscipline,
                                                                            OOT_AnnulerSiErreur);
        for (uint32_t f : FilsAutomatiques(ANumeroServicePrevisionnel))
            ModifierDiscipline(f, ANumeroDiscipline);
        DetacherDeSesRegroupements(ANumeroServicePrevisionnel, TousGenres);
    });
}

ComPtr<IResultat>
TServiceServicePrevisionnel::ModifierDisciplineTableau(std::span<const uint32_t> ATableauServices,
                                                       uint32_t ANumeroDiscipline,
                                                       TypeOptionOperationTableau AOption) {
    return Tableau(ATableauServices, AOption, false,
                   [&](uint32_t n) { ModifierDiscipline(n, ANumeroDiscipline); });
}

void TServiceServicePrevisionnel::ModifierPonderation(uint32_t ANumeroServicePrevisionnel,
                                                      uint32_t ANumeroPonderation) {
    Base()->XiPonderation()->VerifierArticle(ANumeroPonderation, true);
    TypeServicePrevisionnel s = Lire(ANumeroServicePrevisionnel);
    TEntreeParcoursPrevisionnel entree(FParcoursPonderation, ANumeroServicePrevisionnel);
    if (!entree.Entre()) return;
    EnTransaction([&] {
        s.NumeroPonderation = ANumeroPonderation;
        Ecrire(ANumeroServicePrevisionnel, s);
        if (s.EstPere) {
            for (uint32_t f : FilsAutomatiques(ANumeroServicePrevisionnel))
                ModifierPonderation(f, ANumeroPonderation);
            DetacherDeSesRegroupements(ANumeroServicePrevisionnel, TousGenres);
            return;
        }
        TBaseXiBrv* b = Base();
        TypeAlignementMatierePrevisionnel am;
        const uint32_t cours = CoursDuService(ANumeroServicePrevisionnel);
        if (cours == 0 ||
            !b->XiAlignementMatierePrevisionnel()->TryLireArticle(s.NumeroAlignementMatiere, am))
            return;
        const std::vector<uint32_t> profs =
            b->XiProfesseurPrevisionnel()->NumerosProfesseursDeLAlignement(s.NumeroAlignementMatiere);
        if (!profs.empty())
            Fournisseur<IServiceProfesseurPrevisionnel>()->InitialiserDureeTableau(
                profs, b->RequetesPrevisionnels()->DureeCoursPrevisionnel(cours, true), OOT_AnnulerSiErreur);
    });
}

ComPtr<IResultat>
TServiceServicePrevisionnel::ModifierPonderationTableau(std::span<const uint32_t> ATableauServices,
                                                        uint32_t ANumeroPonderation,
                                                        TypeOptionOperationTableau AOption) {
    return Tableau(ATableauServices, AOption, false,
                   [&](uint32_t n) { ModifierPonderation(n, ANumeroPonderation); });
}

void TServiceServicePrevisionnel::ModifierModaliteDElection(uint32_t ANumeroServicePrevisionnel,
                                                            TypeModaliteDElection AModaliteDElection) {
    if (uint32_t(AModaliteDElection) > uint32_t(TEnumInfo<TypeModaliteDElection>::Max))
        throw EArgumentInvalide(u"Modalité d'élection hors de son domaine");
    TypeServicePrevisionnel s = Lire(ANumeroServicePrevisionnel);
    TEntreeParcoursPrevisionnel entree(FParcoursModalite, ANumeroServicePrevisionnel);
    if (!entree.Entre()) return;
    EnTransaction([&] {
        s.ModaliteDElection = AModaliteDElection;
        Ecrire(ANumeroServicePrevisionnel, s);
        if (!s.EstPere) return;
        for (uint32_t f : FilsAutomatiques(ANumeroServicePrevisionnel))
            ModifierModaliteDElection(f, AModaliteDElection);
        DetacherDeSesRegroupements(ANumeroServicePrevisionnel, TousGenres);
    });
}

void TServiceServicePrevisionnel::ModifierMatiere(uint32_t ANumeroServicePrevisionnel,
                                                  uint32_t ANumeroMatiere) {
    Base()->XiMatiere()->VerifierArticle(ANumeroMatiere, false);
    TypeServicePrevisionnel s = Lire(ANumeroServicePrevisionnel);
    TEntreeParcoursPrevisionnel entree(FParcoursMatiere, ANumeroServicePrevisionnel);
    if (!entree.Entre()) return;
    EnTransaction([&] {
        s.NumeroMatiere = ANumeroMatiere;
        Ecrire(ANumeroServicePrevisionnel, s);
        if (s.EstPere) {
            for (uint32_t f : FilsAutomatiques(ANumeroServicePrevisionnel))
                ModifierMatiere(f, ANumeroMatiere);
            DetacherDeSesRegroupements(ANumeroServicePrevisionnel, TousGenres);
            return;
        }
        SupprimerAlignement(ANumeroServicePrevisionnel);
        if (TXiServicePrevisionnel::EstServicePrevisionnelFeuilleAvecDuree(Lire(ANumeroServicePrevisionnel)))
            CreerAlignement(ANumeroServicePrevisionnel);
    });
}

ComPtr<IResultat> TServiceServicePrevisionnel::ModifierMatiereTableau(
    std::span<const uint32_t> ATableauServices, uint32_t ANumeroMatiere, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauServices, AOption, false, [&](uint32_t n) { ModifierMatiere(n, ANumeroMatiere); });
}

void TServiceServicePrevisionnel::ModifierDesactive(uint32_t ANumeroServicePrevisionnel, bool ADesactive) {
    TypeServicePrevisionnel s = Lire(ANumeroServicePrevisionnel);
    TEntreeParcoursPrevisionnel entree(FParcoursDesactive, ANumeroServicePrevisionnel);
    if (!entree.Entre()) return;
    EnTransaction([&] {
        s.Desactive = ADesactive;
        Ecrire(ANumeroServicePrevisionnel, s);
        if (ADesactive)
            SupprimerAlignement(ANumeroServicePrevisionnel);
        else if (TXiServicePrevisionnel::EstServicePrevisionnelFeuilleAvecDuree(s))
            CreerAlignement(ANumeroServicePrevisionnel);
        if (!s.EstPere) return;
        if (ADesactive)
            Fournisseur<IServiceStructureClassePrev>()->SupprimerDeServicePrevPourGenresDuree(
                ANumeroServicePrevisionnel, TousGenres);
        else if (TXiServicePrevisionnel::EstPereActifAvecDuree(s))
            Fournisseur<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(
                ANumeroServicePrevisionnel, TousGenres);
        if (const std::vector<uint32_t> fils = Fils(ANumeroServicePrevisionnel); !fils.empty())
            ModifierDesactiveTableau(fils, ADesactive, OOT_AnnulerSiErreur);
        else if (TXiServicePrevisionnel::EstPereActifAvecDuree(Lire(ANumeroServicePrevisionnel)))
            CreerFilsDePere(ANumeroServicePrevisionnel, false);
    });
}

ComPtr<IResultat>
TServiceServicePrevisionnel::ModifierDesactiveTableau(std::span<const uint32_t> ATableauServices,
                                                      bool ADesactive, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauServices, AOption, false, [&](uint32_t n) { ModifierDesactive(n, ADesactive); });
}

// Children and groupings ---------------------------------------------------------------------

void TServiceServicePrevisionnel::CreerFilsEnGroupe(uint32_t ANumeroServicePere, const TypeDuree& ADuree,
                                                    uint32_t AEffectif, TypeGenreDureePrev AGenreDuree,
                                                    bool ACreationManuelle, uint32_t& ANumeroCree) {
    if (uint32_t(AGenreDuree) > uint32_t(gdpReduite))
        throw EArgumentInvalide(u"Genre de durée hors de son domaine");
    TXiServicePrevisionnel* t = Base()->XiServicePrevisionnel();
    const TypeServicePrevisionnel pere = Lire(ANumeroServicePere);
    if (!pere.EstPere || pere.EstRegroupement) {
        ComPtr<IResultat> r(new TResultatBaseOperationTable());
        throw EResultat(r.get());
    }
    EnTransaction([&] {
        TypeServicePrevisionnel f = pere;
        f.NumeroServicePere = ANumeroServicePere;
        f.NumeroAlignementMatiere = 0;
        f.EstPere = false;
        f.NombreDeFils = 0;
        // The marker asks for the computed headcount; it is never stored.
        f.Effectif = AEffectif == EffectifCalcule ? Base()->RequetesPrevisionnels()->EffectifMEFDuService(
                                                        t->NumeroServiceRacine(ANumeroServicePere))
                                                  : AEffectif;
        f.DureeClasse = AGenreDuree == gdpClasse ? ADuree : TypeDuree();
        f.DureeDedoublee = AGenreDuree == gdpDedoublee ? ADuree : TypeDuree();
        f.DureeReduite = AGenreDuree == gdpReduite ? ADuree : TypeDuree();
        f.CreationManuelle = ACreationManuelle;
        ANumeroCree = t->CreerArticle(f);
        ModifierNombreDeFils(ANumeroServicePere, pere.NombreDeFils + 1);
        uint32_t lien = 0;
        Fournisseur<IServiceRelationServicesPrevisionnels>()->Creer(ANumeroServicePere, ANumeroCree, lien);
        const TypeServicePrevisionnel cree = Lire(ANumeroCree);
        if (TXiServicePrevisionnel::EstServicePrevisionnelFeuilleAvecDuree(cree)) {
            CreerAlignement(ANumeroCree);
        } else if (cree.Desactive && cree.DureeTotale() > 0.0) {
            uint32_t cours = 0;
            Fournisseur<IServiceCoursPrevisionnel>()->CreerPourService(ANumeroCree, 0, cours);
        }
    });
}

void TServiceServicePrevisionnel::CreerFilsDePere(uint32_t ANumeroServicePrevisionnel,
                                                  bool ACreationManuelle) {
    const TypeServicePrevisionnel s = Lire(ANumeroServicePrevisionnel);
    if (!s.EstPere || s.EstRegroupement) {
        ComPtr<IResultat> r(new TResultatBaseOperationTable());
        throw EResultat(r.get());
    }
    EnTransaction([&] {
        uint32_t cree = 0;
        const std::pair<TypeGenreDureePrev, TypeDuree> genres[] = {
            {gdpClasse, s.DureeClasse}, {gdpReduite, s.DureeReduite}, {gdpDedoublee, s.DureeDedoublee}};
        for (const auto& [genre, duree] : genres)
            if (!(duree == 0.0))
                CreerFilsEnGroupe(ANumeroServicePrevisionnel, duree, s.Effectif, genre, ACreationManuelle,
                                  cree);
    });
}

void TServiceServicePrevisionnel::CreerRegroupement(uint32_t ANumeroServicePrevisionnel) {
    const TypeServicePrevisionnel s = Lire(ANumeroServicePrevisionnel);
    if (s.NumeroServicePere != ANumeroServicePrevisionnel || !s.EstPere || s.Desactive) return;
    EnTransaction([&] {
        uint32_t nombre = s.NombreDeFils;
        if (!s.EstRegroupement) {
            if (const std::vector<uint32_t> fils = Fils(ANumeroServicePrevisionnel); !fils.empty())
                SupprimerTableau(fils, OOT_AnnulerSiErreur);
            TypeServicePrevisionnel g = Lire(ANumeroServicePrevisionnel);
            g.EstRegroupement = true;
            g.Desactive = false;
            g.NombreDeFils = 0;
            g.NumeroServicePere = ANumeroServicePrevisionnel;
            Ecrire(ANumeroServicePrevisionnel, g);
            nombre = 0;
            Fournisseur<IServiceStructureClassePrev>()->SupprimerDeServicePrevPourGenresDuree(
                ANumeroServicePrevisionnel, TousGenres);
        }
        TypeServicePrevisionnel n = s;
        n.EstRegroupement = false;
        n.EstPere = true;
        n.NombreDeFils = 0;
        n.NumeroServicePere = ANumeroServicePrevisionnel;
        const uint32_t nouveau = Base()->XiServicePrevisionnel()->CreerArticle(n);
        if (TXiServicePrevisionnel::EstPereActifAvecDuree(n)) CreerFilsDePere(nouveau, false);
        ModifierNombreDeFils(ANumeroServicePrevisionnel, nombre + 1);
        uint32_t lien = 0;
        Fournisseur<IServiceRelationServicesPrevisionnels>()->Creer(ANumeroServicePrevisionnel, nouveau, lien);
        if (TXiServicePrevisionnel::EstPereActifAvecDuree(Lire(nouveau)))
            Fournisseur<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(nouveau, TousGenres);
    });
}

// Durations ----------------------------------------------------------------------------------

namespace {
TypeDuree& DureeDuGenreServicePrev(TypeServicePrevisionnel& AService, TypeGenreDureePrev AGenre) {
    return AGenre == gdpClasse      ? AService.DureeClasse
           : AGenre == gdpDedoublee ? AService.DureeDedoublee
                                    : AService.DureeReduite;
}
} // namespace

void TServiceServicePrevisionnel::ActualiserDureeDuGenre(uint32_t AService, TypeGenreDureePrev AGenre,
                                                         const TypeDuree& ADuree) {
    TypeServicePrevisionnel s = Lire(AService);
    TEntreeParcoursPrevisionnel entree(FParcoursDuree, AService);
    if (!entree.Entre()) return;
    EnTransaction([&] {
        const TypeDuree ancienne = DureeDuGenreServicePrev(s, AGenre);
        if (s.EstRegroupement) {
            for (uint32_t f : Fils(AService)) ActualiserDureeDuGenre(f, AGenre, ADuree);
            TypeServicePrevisionnel r = Lire(AService);
            DureeDuGenreServicePrev(r, AGenre) = ADuree;
            Ecrire(AService, r);
        } else if (s.EstPere) {
            TXiRelationServicesPrevisionnels* rel = Base()->XiRelationServicesPrevisionnels();
            const TypeDuree somme = rel->DureeDesFils(AService, uint32_t(AGenre));
            if (!(ADuree == somme)) {
                // A leaf made by hand would refuse the difference and leave the father out of step
                // with its leaves: the first automatic leaf of the kind takes it. A cut larger than
                // that leaf carries empties it (a leaf at zero goes) and the rest is taken from the
                // next automatic leaf, so that no leaf is left with less than nothing.
                TypeDuree reste = ADuree - somme;
                uint32_t premier = 0;
                std::set<uint32_t> vus;
                bool automatique = false;
                while (!(reste == 0.0) &&
                       rel->PremierFilsAutomatiqueAvecDuree(AService, uint32_t(AGenre), premier) &&
                       vus.insert(premier).second) {
                    automatique = true;
                    TypeServicePrevisionnel f = Lire(premier);
                    const TypeDuree actuelle = DureeDuGenreServicePrev(f, AGenre);
                    const TypeDuree nouvelle = actuelle + reste < 0.0 ? TypeDuree() : actuelle + reste;
                    ActualiserDureeDuGenre(premier, AGenre, nouvelle);
                    reste = reste - (nouvelle - actuelle);
                }
                if (!automatique && TXiServicePrevisionnel::EstPereActifAvecDuree(s)) {
                    uint32_t cree = 0;
                    CreerFilsEnGroupe(AService, ADuree - somme, s.Effectif, AGenre, false, cree);
                }
            }
            TypeServicePrevisionnel r = Lire(AService);
            DureeDuGenreServicePrev(r, AGenre) = ADuree;
            Ecrire(AService, r);
            ActualiserStructures(AService, AGenre, ancienne, ADuree);
        } else {
            if (s.CreationManuelle) return;
            if (ADuree == 0.0) {
                Supprimer(AService);
                return;
            }
            DetacherDAlignement(AService, true);
            TypeServicePrevisionnel r = Lire(AService);
            r.DureeClasse = r.DureeDedoublee = r.DureeReduite = TypeDuree();
            DureeDuGenreServicePrev(r, AGenre) = ADuree;
            Ecrire(AService, r);
            ActualiserCours(AService);
        }
    });
}

void TServiceServicePrevisionnel::ActualisationDureeClasseEntiere(uint32_t ANumeroServicePrevisionnel,
                                                                  const TypeDuree& ADureeClasseEntiere) {
    ActualiserDureeDuGenre(ANumeroServicePrevisionnel, gdpClasse, ADureeClasseEntiere);
}

void TServiceServicePrevisionnel::ActualisationDureeDedoublee(uint32_t ANumeroServicePrevisionnel,
                                                              const TypeDuree& ADureeDedoublee) {
    ActualiserDureeDuGenre(ANumeroServicePrevisionnel, gdpDedoublee, ADureeDedoublee);
}

void TServiceServicePrevisionnel::ActualisationDureeReduite(uint32_t ANumeroServicePrevisionnel,
                                                            const TypeDuree& ADureeReduite) {
    ActualiserDureeDuGenre(ANumeroServicePrevisionnel, gdpReduite, ADureeReduite);
}

void TServiceServicePrevisionnel::ActualisationDuree(uint32_t ANumeroServicePrevisionnel,
                                                     const TypeDuree& ADureeClasse,
                                                     const TypeDuree& ADureeDedoublee,
                                                     const TypeDuree& ADureeReduite) {
    TypeServicePrevisionnel s = Lire(ANumeroServicePrevisionnel);
    if (s.DureeClasse == ADureeClasse && s.DureeDedoublee == ADureeDedoublee &&
        s.DureeReduite == ADureeReduite)
        return;
    EnTransaction([&] {
        const TypeServicePrevisionnel ancien = s;
        s.DureeClasse = ADureeClasse;
        s.DureeDedoublee = ADureeDedoublee;
        s.DureeReduite = ADureeReduite;
        Ecrire(ANumeroServicePrevisionnel, s);
        ActualiserCours(ANumeroServicePrevisionnel);
        ActualiserStructures(ANumeroServicePrevisionnel, gdpClasse, ancien.DureeClasse, ADureeClasse);
        ActualiserStructures(ANumeroServicePrevisionnel, gdpDedoublee, ancien.DureeDedoublee,
                             ADureeDedoublee);
        ActualiserStructures(ANumeroServicePrevisionnel, gdpReduite, ancien.DureeReduite, ADureeReduite);
    });
}

ComPtr<IResultat> TServiceServicePrevisionnel::ActualisationDureeTableau(
    std::span<const uint32_t> ATableauServices, const TypeDuree& ADureeClasse,
    const TypeDuree& ADureeDedoublee, const TypeDuree& ADureeReduite, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauServices, AOption, false,
                   [&](uint32_t n) { ActualisationDuree(n, ADureeClasse, ADureeDedoublee, ADureeReduite); });
}

void TServiceServicePrevisionnel::ActualiserStructures(uint32_t AService, TypeGenreDureePrev AGenre,
                                                       const TypeDuree& AAncienne,
                                                       const TypeDuree& ANouvelle) {
    if (AAncienne == ANouvelle) return;
    DetacherDeSesRegroupements(AService, TypeGenresDureePrev{AGenre});
    if (AAncienne == 0.0) {
        if (TXiServicePrevisionnel::EstPereActifAvecDuree(Lire(AService)))
            Fournisseur<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(
                AService, TypeGenresDureePrev{AGenre});
    } else if (ANouvelle == 0.0) {
        Fournisseur<IServiceStructureClassePrev>()->SupprimerDeServicePrevPourGenresDuree(
            AService, TypeGenresDureePrev{AGenre});
    }
}

void TServiceServicePrevisionnel::ActualiserCours(uint32_t AService) {
    TBaseXiBrv* b = Base();
    const TypeServicePrevisionnel s = Lire(AService);
    const uint32_t cours = CoursDuService(AService);
    TypeCoursPrevisionnel c;
    if (cours != 0 && b->XiCoursPrevisionnel()->TryLireArticle(cours, c)) {
        if (s.DureeTotale() == 0.0) {
            const uint32_t alignement = b->XiServicePrevisionnel()->NumeroAlignementPrevDuService(AService);
            const bool aligne = alignement != 0 && b->XiAlignementPrevisionnel()->Existe(alignement);
            // The course of an alignment other services still share is theirs too: this service
            // only leaves the alignment, which keeps its course, subjects and teachers for them.
            if (aligne && b->XiServicePrevisionnel()->NombreServicesDeLAlignement(alignement) > 1) {
                SupprimerAlignement(AService);
                return;
            }
            Fournisseur<IServiceCoursPrevisionnel>()->Supprimer(cours);
            if (aligne) Fournisseur<IServiceAlignementPrevisionnel>()->Supprimer(alignement);
            return;
        }
        Fournisseur<IServiceCoursPrevisionnel>()->ReInitialiserSuivantDuree(cours, s.DureeClasse, s.DureeDedoublee,
                                                                      s.DureeReduite);
        InitialiserDureeProfesseursDuCours(cours);
    } else if (s.DureeTotale() > 0.0) {
        if (TXiServicePrevisionnel::EstServicePrevisionnelFeuilleAvecDuree(s)) {
            CreerAlignement(AService);
        } else {
            uint32_t cree = 0;
            Fournisseur<IServiceCoursPrevisionnel>()->CreerPourService(AService, 0, cree);
        }
    }
}

// Groupings of structures --------------------------------------------------------------------

void TServiceServicePrevisionnel::DetacherDeSesRegroupements(uint32_t ANumeroServicePrevisionnel,
                                                             const TypeGenresDureePrev& AGenresDurees) {
    Lire(ANumeroServicePrevisionnel);
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        TXiRelationStructureServiceClassePrev* liens = b->XiRelationStructureServiceClassePrev();
        for (TypeGenreDureePrev genre : {gdpClasse, gdpDedoublee, gdpReduite}) {
            if (!AGenresDurees.Contains(genre)) continue;
            const uint32_t structure =
                liens->StructureDuServicePourGenreDuree(ANumeroServicePrevisionnel, genre);
            if (structure == 0 || !b->RequetesPrevisionnels()->StructureAPlusieursServices(structure))
                continue;
            if (const uint32_t lien =
                    liens->ChercherRelationStructureService(structure, ANumeroServicePrevisionnel))
                Fournisseur<IServiceRelationStructureServiceClassePrev>()->Supprimer(lien);
            Fournisseur<IServiceStructureClassePrev>()->ModifierNombreStructures(structure, EffectifCalcule);
            Fournisseur<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(
                ANumeroServicePrevisionnel, TypeGenresDureePrev{genre});
        }
    });
}

ComPtr<IResultat>
TServiceServicePrevisionnel::DetacherTableauDeSesRegroupements(std::span<const uint32_t> ATableauServices,
                                                               const TypeGenresDureePrev& AGenresDurees,
                                                               TypeOptionOperationTableau AOption) {
    return Tableau(
        ATableauServices, AOption, false, [&](uint32_t n) { DetacherDeSesRegroupements(n, AGenresDurees); },
        true);
}

// Deletion -----------------------------------------------------------------------------------

void TServiceServicePrevisionnel::Supprimer(uint32_t ANumeroServicePrevisionnel) {
    TBaseXiBrv* b = Base();
    TXiServicePrevisionnel* t = b->XiServicePrevisionnel();
    t->VerifierArticle(ANumeroServicePrevisionnel, false);
    const TypeServicePrevisionnel s = Lire(ANumeroServicePrevisionnel);
    TEntreeParcoursPrevisionnel entree(FParcoursSuppression, ANumeroServicePrevisionnel);
    if (!entree.Entre()) return;
    EnTransaction([&] {
        TXiRelationServicesPrevisionnels* rel = b->XiRelationServicesPrevisionnels();
        const uint32_t lienPere = rel->RelationDuFils(ANumeroServicePrevisionnel);
        const uint32_t pere = lienPere != 0 ? rel->ServicePere(ANumeroServicePrevisionnel) : 0;
        TypeServicePrevisionnel p;
        const bool pereLu =
            lienPere != 0 && pere != 0 && pere != ANumeroServicePrevisionnel && t->TryLireArticle(pere, p);
        auto supprimerLiensMatiereMEF = [&] {
            SupprimerParLeurService<IServiceRelationServicePrevisionnelMatiereMEF>(
                *this, b->XiRelationServicePrevisionnelMatiereMEF()->NumerosLiensDuServicePrev(
                           ANumeroServicePrevisionnel));
        };
        if (s.EstPere) {
            if (pereLu) {
                Fournisseur<IServiceRelationServicesPrevisionnels>()->Supprimer(lienPere);
                p = Lire(pere);
                if (p.NombreDeFils > 0) --p.NombreDeFils;
                if (p.NombreDeFils == 0) p.EstRegroupement = false;
                Ecrire(pere, p);
                if (p.NombreDeFils == 0) {
                    if (TXiServicePrevisionnel::EstPereActifAvecDuree(p)) CreerFilsDePere(pere, false);
                    if (TXiServicePrevisionnel::EstPereActifAvecDuree(Lire(pere)))
                        Fournisseur<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(pere,
                                                                                                TousGenres);
                }
            }
            if (const std::vector<uint32_t> fils = Fils(ANumeroServicePrevisionnel); !fils.empty())
                SupprimerTableau(fils, OOT_AnnulerSiErreur);
            supprimerLiensMatiereMEF();
        } else {
            SupprimerAlignement(ANumeroServicePrevisionnel);
            if (const uint32_t cours =
                    b->XiCoursPrevisionnel()->ChercherCoursPrev(ANumeroServicePrevisionnel, 0))
                Fournisseur<IServiceCoursPrevisionnel>()->Supprimer(cours);
            supprimerLiensMatiereMEF();
            if (pereLu) {
                Fournisseur<IServiceRelationServicesPrevisionnels>()->Supprimer(lienPere);
                p = Lire(pere);
                if (p.NombreDeFils > 0) {
                    --p.NombreDeFils;
                    if (p.NombreDeFils == 0) p.Desactive = true;
                }
                Ecrire(pere, p);
                if (!TXiServicePrevisionnel::EstPereActifAvecDuree(Lire(pere)))
                    Fournisseur<IServiceStructureClassePrev>()->SupprimerDeServicePrevPourGenresDuree(pere,
                                                                                                TousGenres);
            }
        }
        Fournisseur<IServiceStructureClassePrev>()->SupprimerDeServicePrevPourGenresDuree(
            ANumeroServicePrevisionnel, TousGenres);
        if (const std::vector<uint32_t> fils = Fils(ANumeroServicePrevisionnel); !fils.empty())
            SupprimerTableau(fils, OOT_AnnulerSiErreur);
        t->Supprimer(ANumeroServicePrevisionnel);
    });
}

ComPtr<IResultat> TServiceServicePrevisionnel::SupprimerTableau(std::span<const uint32_t> ATableauServices,
                                                                TypeOptionOperationTableau AOption) {
    // A root takes its leaves and a grouping its fathers: an element already gone with an earlier
    // one of the array (a class's or a subject's services, a selection) is done, not a failure. A
    // number of no service at the call still fails.
    TXiServicePrevisionnel* t = Base()->XiServicePrevisionnel();
    std::map<uint32_t, uint32_t> idents;
    for (uint32_t n : ATableauServices)
        if (t->Existe(n)) idents.emplace(n, t->IdentDeNumero(n));
    return Tableau(ATableauServices, AOption, true, [&](uint32_t n) {
        const auto i = idents.find(n);
        if (i != idents.end() && (!t->Existe(n) || t->IdentDeNumero(n) != i->second)) return;
        Supprimer(n);
    });
}
