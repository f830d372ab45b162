#include "services/rooms/ServiceSalle.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/courses/ServicesContraintesMatieres.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/studentlife/ServicePublication.h"
#include "declarations/studentlife/ServicesSessionsRencontre.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/rooms/OccupationSalle.h"
#include "tables/meetings/TableBrv_RelationSessionRencontreProfSalle.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableBrv_Publication.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/timetable/TableBrv_Violation.h"

#include <algorithm>
#include <type_traits>

TLX_CLASS_IMPL(TServiceSalle)

namespace {

[[noreturn]] void LeverSalleModificationImpossible() {
    ComPtr<IResultat> r(new TResultatBaseModificationElementImpossible);
    r->Declencher();
    throw Exception(u"Modification impossible");
}

// The occurrences of the group's direct members, single rooms and sub-groups alike.
int32_t SommeOccurrencesMembresSalle(TBaseXiBrv* ABase, uint32_t AGroupe) {
    return ABase->XiRelationSalles()->NombreDOccurencesDuGroupe(AGroupe, SallesSimplesDuGroupe | SousGroupesDuGroupe);
}

// A course's use of one of the group's rooms: its first place, its length and the weeks of the
// link within the course's.
struct TOccupantSalle {
    uint32_t Cours;
    uint32_t Place;
    uint32_t Duree;
    TypeDomaine Semaines;
};

void OccuperSalle(TypeOccupSalle& AOccupation, const TOccupantSalle& AOccupant, const TypeDomaine& ASemaines,
                  bool AAjouter) {
    for (uint32_t p = AOccupant.Place; p < AOccupant.Place + AOccupant.Duree; ++p) {
        if (AAjouter)
            AOccupation.IncrOcc(p, ASemaines);
        else
            AOccupation.DecrOcc(p, ASemaines);
    }
}

} // namespace

std::vector<uint32_t> SallesDuGroupeATouteProfondeur(TBaseXiBrv* ABase, uint32_t AGroupe) {
    std::vector<uint32_t> resultat, aVoir{AGroupe};
    while (!aVoir.empty()) {
        const uint32_t g = aVoir.back();
        aVoir.pop_back();
        for (uint32_t s : ABase->XiRelationSalles()->NumerosSallesDirectesDuGroupe(g)) {
            // A group listed inside itself is walked once.
            if (s == AGroupe || std::find(resultat.begin(), resultat.end(), s) != resultat.end()) continue;
            resultat.push_back(s);
            aVoir.push_back(s);
        }
    }
    std::sort(resultat.begin(), resultat.end());
    return resultat;
}

uint32_t NombreMaxOccupationsSimultanees(TBaseXiBrv* ABase, uint32_t ASalle) {
    TypeOccupSalle occupation;
    occupation.Clear(ABase->ParametresGrille()->PlacesParSemaine());
    std::vector<uint32_t> salles = SallesDuGroupeATouteProfondeur(ABase, ASalle);
    salles.push_back(ASalle);
    TXiCours* cours = ABase->XiCours();
    // Each link of the rooms read once, with its course: the normal courses at their effective
    // places, the substitutes at their own.
    std::vector<TOccupantSalle> normaux, substituts;
    for (uint32_t s : salles)
        for (const TypeCoursEtSemainesRelation& l : ABase->XiRelationCoursRessource()->CoursEtSemainesDeLaRessource(Salle, s)) {
            if (!cours->Existe(l.Cours)) continue;
            const TypeCours& c = cours->GetArticleExistant(l.Cours)->Contenu();
            const bool normal = c.StatutCours == EnseignementNormal;
            if (c.Parente == CoursPere ||
                !(normal || c.StatutCours == EnseignementRemplacement || c.StatutCours == EnseignementPermanence))
                continue;
            const uint32_t place = normal ? cours->PlaceEffective(c) : c.Place;
            const TypeDomaine semaines = TypeDomaine::DepuisBits(l.Semaines) * c.DomaineCours * CMasqueDomaine;
            if (place >= occupation.NombrePlaces() || semaines.EstVide()) continue;
            (normal ? normaux : substituts).push_back({l.Cours, place, c.Duree, semaines});
        }
    // The courses as placed.
    for (const TOccupantSalle& o : normaux) OccuperSalle(occupation, o, o.Semaines, true);
    const uint32_t m1 = occupation.Max();
    // The same week by week once cancellations free their weeks and substitutes take theirs.
    for (const TOccupantSalle& o : normaux) {
        const TypeDomaine liberees =
            ABase->RequetesSubstituts()->DomaineCoursTouche(o.Cours, o.Semaines, CToutesCausesAnnulation);
        if (!liberees.EstVide()) OccuperSalle(occupation, o, liberees, false);
    }
    for (const TOccupantSalle& o : substituts) OccuperSalle(occupation, o, o.Semaines, true);
    return std::max(m1, occupation.Max());
}

int32_t CodeModificationNombreDOccurences(TBaseXiBrv* ABase, uint32_t ASalle, int32_t ANombre) {
    if (ANombre == 0) return 11;
    if (ANombre > 100) return 10;
    TXiSalle* salles = ABase->XiSalle();
    if (!salles->Existe(ASalle)) return 6;
    const int32_t actuel = salles->GetNombreDOccurences(ASalle);
    if (ANombre == actuel) return 0;
    const int32_t somme = SommeOccurrencesMembresSalle(ABase, ASalle);
    if (ANombre < somme) return 8;
    if (ANombre == 1 && somme > 0) return 9;
    const uint32_t groupe = ABase->XiRelationSalles()->GroupeDeLaSalle(ASalle);
    if (actuel == 1) return groupe ? 5 : 1;
    if (ANombre < actuel) {
        const int64_t m = NombreMaxOccupationsSimultanees(ABase, ASalle);
        if (ANombre < m) return ANombre == 1 ? 12 : 7;
        return ANombre == 1 ? 4 : 3;
    }
    if (groupe == 0) return 2;
    const int64_t besoin = int64_t(ANombre) + SommeOccurrencesMembresSalle(ABase, groupe) - actuel;
    return besoin > salles->GetNombreDOccurences(groupe) ? 13 : 2;
}

void TServiceSalle::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiSalle();
    TXiClientServeur_* sites = Base()->XiSite();
    std::vector<TParametreArticle> articles = {{u"CreerSurModele", u"ASalle", t, true},
                                               {u"CreerSurModele", u"ANumeroCree", t},
                                               {u"Creer", u"ANumeroCree", t},
                                               {u"ModifierSite", u"ANumeroSite", sites},
                                               {u"ModifierSiteTableau", u"ANumeroSite", sites}};
    for (const char16_t* o : {u"ModifierNom", u"ModifierNombreDOccurences", u"ModifierCapacite", u"ModifierSite",
                              u"ModifierInfos", u"ModifierEmailResponsable", u"Supprimer"})
        articles.push_back({o, u"ANumeroSalle", t});
    for (const char16_t* o : {u"ModifierNombreDOccurencesTableau", u"ModifierCapaciteTableau", u"ModifierSiteTableau",
                              u"ModifierInfosTableau", u"SupprimerTableau"})
        articles.push_back({o, u"ATableauSalles.Elements", t});
    EnregistrerService(IServiceSalle::Declaration(), 10, articles);
}

TypeSalle TServiceSalle::Lire(uint32_t ANumeroSalle) const {
    TypeSalle s{};
    if (!Base()->XiSalle()->TryLireArticle(ANumeroSalle, s)) LeverArticleInexistant(Base()->XiSalle());
    return s;
}

void TServiceSalle::Ecrire(uint32_t ANumeroSalle, const std::function<void(TypeSalle&)>& AModification) {
    VerifierModificationAutorisee(Base()->XiSalle(), ANumeroSalle);
    EnTransaction([&] {
        TypeSalle s = Lire(ANumeroSalle);
        AModification(s);
        Base()->XiSalle()->ModifierArticle(ANumeroSalle, s);
    });
}

void TServiceSalle::CreerSurModele(TypeSalle& ASalle, uint32_t& ANumeroCree) {
    EnTransaction([&] { ANumeroCree = Base()->XiSalle()->CreerArticle(ASalle); });
}

void TServiceSalle::Creer(const String& ANom, uint32_t& ANumeroCree) {
    TypeSalle s{};
    Base()->XiSalle()->RemplirArticleDefaut(s);
    s.Nom = ANom;
    CreerSurModele(s, ANumeroCree);
}

void TServiceSalle::ModifierNom(uint32_t ANumeroSalle, const String& ANom) {
    Ecrire(ANumeroSalle, [&](TypeSalle& s) { s.Nom = ANom; });
}

void TServiceSalle::ModifierInfos(uint32_t ANumeroSalle, const String& AInfos) {
    Ecrire(ANumeroSalle, [&](TypeSalle& s) { s.Infos = AInfos; });
}

void TServiceSalle::ModifierEmailResponsable(uint32_t ANumeroSalle, const String& AEmailResponsable) {
    Ecrire(ANumeroSalle, [&](TypeSalle& s) { s.EmailResponsable = AEmailResponsable; });
}

void TServiceSalle::ModifierNombreDOccurences(uint32_t ANumeroSalle, int32_t ANombreDOccurences) {
    TBaseXiBrv* b = Base();
    VerifierModificationAutorisee(b->XiSalle(), ANumeroSalle);
    EnTransaction([&] {
        TypeSalle s = Lire(ANumeroSalle);
        const int32_t code = CodeModificationNombreDOccurences(b, ANumeroSalle, ANombreDOccurences);
        if (code >= 5) LeverSalleModificationImpossible();
        s.NombreDOccurences = ANombreDOccurences;
        b->XiSalle()->ModifierArticle(ANumeroSalle, s);
        if (code == 4) {
            // A single room again: the priorities of the group's resources go.
            const std::vector<uint32_t> priorites = ReferencantsDeLaPersonne(
                b->XiSalle(), ANumeroSalle, b->XiPrioriteRessourceGroupeDeSalles(), u"NumeroGroupeDeSalles");
            AppelerSiReferencants<IServicePrioriteRessourceGroupeDeSalles>(
                *this, priorites, [&](auto* p) { p->SupprimerTableau(priorites, OOT_AnnulerSiErreur); });
        } else if (code == 1) {
            ComPtr<IServicePrioriteRessourceGroupeDeSalles> priorites;
            GetServicePrioriteRessourceGroupeDeSalles(GetListeProxiesServices(), priorites);
            priorites->MiseAJourDeGroupeDeSalles(ANumeroSalle);
        }
    });
}

bool TServiceSalle::CapaciteAdmissible(uint32_t ANumeroSalle, uint32_t ACapacite) const {
    if (ACapacite == 0) return true;
    TBaseXiBrv* b = Base();
    TXiSalle* salles = b->XiSalle();
    auto capacite = [salles](uint32_t s) { return salles->GetArticleExistant(s)->Contenu().Capacite; };
    std::vector<uint32_t> vus{ANumeroSalle};
    for (uint32_t g = b->XiRelationSalles()->GroupeDeLaSalle(ANumeroSalle); g != 0;
         g = b->XiRelationSalles()->GroupeDeLaSalle(g)) {
        if (std::find(vus.begin(), vus.end(), g) != vus.end()) break;
        vus.push_back(g);
        if (capacite(g) != 0 && capacite(g) > ACapacite) return false;
    }
    for (uint32_t s : SallesDuGroupeATouteProfondeur(b, ANumeroSalle))
        if (capacite(s) != 0 && capacite(s) < ACapacite) return false;
    return true;
}

void TServiceSalle::ModifierCapacite(uint32_t ANumeroSalle, uint32_t ACapacite) {
    VerifierModificationAutorisee(Base()->XiSalle(), ANumeroSalle);
    Lire(ANumeroSalle);
    if (!CapaciteAdmissible(ANumeroSalle, ACapacite)) LeverSalleModificationImpossible();
    Ecrire(ANumeroSalle, [&](TypeSalle& s) { s.Capacite = ACapacite; });
}

void TServiceSalle::ModifierSite(uint32_t ANumeroSalle, uint32_t ANumeroSite) {
    TBaseXiBrv* b = Base();
    TXi::VerifierArticle(b->XiSite(), ANumeroSite, true);
    VerifierModificationAutorisee(b->XiSalle(), ANumeroSalle);
    EnTransaction([&] {
        TypeSalle s = Lire(ANumeroSalle);
        s.NumeroSite = ANumeroSite;
        b->XiSalle()->ModifierArticle(ANumeroSalle, s);
        // The walk already reaches every depth, so each member is written alone: cascading from
        // each sub-group again would redo the work, and never end on a group listed inside itself.
        if (s.NombreDOccurences > 1) {
            const std::vector<uint32_t> membres = SallesDuGroupeATouteProfondeur(b, ANumeroSalle);
            if (!membres.empty())
                ExecuterTableau(b->XiSalle(), false, membres, OOT_AnnulerSiErreur, CT_ToutesExceptions, [&](uint32_t m) {
                    Ecrire(m, [&](TypeSalle& AMembre) { AMembre.NumeroSite = ANumeroSite; });
                });
        }
    });
}

ComPtr<IResultat> TServiceSalle::ModifierNombreDOccurencesTableau(std::span<const uint32_t> ATableauSalles,
                                                                  int32_t ANombreDOccurences,
                                                                  TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiSalle(), false, ATableauSalles, AOption, CT_ToutesExceptions,
                                   [&](uint32_t s) { ModifierNombreDOccurences(s, ANombreDOccurences); });
    });
    return resultat;
}

ComPtr<IResultat> TServiceSalle::ModifierCapaciteTableau(std::span<const uint32_t> ATableauSalles, uint32_t ACapacite,
                                                         TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiSalle(), false, ATableauSalles, AOption, CT_ToutesExceptions,
                                   [&](uint32_t s) { ModifierCapacite(s, ACapacite); });
    });
    return resultat;
}

ComPtr<IResultat> TServiceSalle::ModifierSiteTableau(std::span<const uint32_t> ATableauSalles, uint32_t ANumeroSite,
                                                     TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiSalle(), false, ATableauSalles, AOption, CT_ToutesExceptions,
                                   [&](uint32_t s) { ModifierSite(s, ANumeroSite); });
    });
    return resultat;
}

ComPtr<IResultat> TServiceSalle::ModifierInfosTableau(std::span<const uint32_t> ATableauSalles, const String& AInfos,
                                                      TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiSalle(), false, ATableauSalles, AOption, CT_ToutesExceptions,
                                   [&](uint32_t s) { ModifierInfos(s, AInfos); });
    });
    return resultat;
}

void TServiceSalle::SupprimerReferencants(uint32_t ANumeroSalle) {
    TBaseXiBrv* b = Base();
    auto de = [&](TXiClientServeur_* ATable, const char16_t* AChamp = nullptr) {
        return ReferencantsDeLaPersonne(b->XiSalle(), ANumeroSalle, ATable, AChamp);
    };
    constexpr TypeOptionOperationTableau annuler = OOT_AnnulerSiErreur;
    auto supprimerTableau = [&]<class I>(std::type_identity<I>, TXiClientServeur_* ATable, const char16_t* AChamp = nullptr) {
        const auto liste = de(ATable, AChamp);
        AppelerSiReferencants<I>(*this, liste, [&](I* s) { s->SupprimerTableau(liste, annuler); });
    };
    // The room's absences, with the cancellations they made.
    supprimerTableau(std::type_identity<IServiceAbsenceRessource>{}, b->XiAbsenceRessource());
    supprimerTableau(std::type_identity<IServiceRelationFamille>{}, b->XiRelationFamille());
    supprimerTableau(std::type_identity<IServiceRelationSessionRencontreProfSalle>{},
                     b->XiRelationSessionRencontreProfSalle());
    supprimerTableau(std::type_identity<IServiceDisponibilite>{}, b->XiDisponibilite());
    {
        const auto violations = de(b->XiViolation());
        AppelerSiReferencants<IServiceViolation>(*this, violations, [&](auto* s) {
            for (uint32_t v : violations)
                if (b->XiViolation()->Existe(v)) s->Supprimer(v);
        });
    }
    supprimerTableau(std::type_identity<IServiceModificationRessource>{}, b->XiModificationRessource());
    supprimerTableau(std::type_identity<IServicePublication>{}, b->XiPublication());
    supprimerTableau(std::type_identity<IServicePrioriteRessourceGroupeDeSalles>{}, b->XiPrioriteRessourceGroupeDeSalles(),
                     u"NumeroGroupeDeSalles");
    supprimerTableau(std::type_identity<IServiceRelationPersonnelRessource>{}, b->XiRelationPersonnelRessource());
    supprimerTableau(std::type_identity<IServicePrecisionDroit>{}, b->XiPrecisionDroit());
    const std::vector<uint32_t> profs = b->XiProfesseur()->NumerosProfesseursDeLaSallePreferentielle(ANumeroSalle);
    AppelerSiReferencants<IServiceProfesseur>(*this, profs,
                                              [&](auto* s) { s->ModifierSallePreferentielleTableau(profs, 0, annuler); });
}

void TServiceSalle::Supprimer(uint32_t ANumeroSalle) {
    TBaseXiBrv* b = Base();
    TXi::VerifierArticle(b->XiSalle(), ANumeroSalle, false);
    VerifierSuppressionAutorisee(b->XiSalle(), ANumeroSalle);
    EnTransaction([&] {
        TXiRelationSalles* relations = b->XiRelationSalles();
        const uint32_t genre = relations->GenreSalleDansGroupes(ANumeroSalle);
        ComPtr<IServiceRelationSalles> liens;
        if (genre & 2) {
            std::vector<uint32_t> propres, dejaDessus;
            uint32_t dessus = (genre & 4) ? relations->GroupeDeLaSalle(ANumeroSalle) : 0;
            if (dessus == ANumeroSalle) dessus = 0; // a group listed only inside itself has no group above
            for (uint32_t s : relations->NumerosSallesDirectesDuGroupe(ANumeroSalle)) {
                // A member the outer group already lists (or the outer group itself) cannot be
                // listed there a second time: its link here only goes.
                const bool dejaLa =
                    dessus != 0 && (s == dessus || relations->ChercherRelation(dessus, s) != 0);
                (dejaLa ? dejaDessus : propres).push_back(relations->ChercherRelation(ANumeroSalle, s));
            }
            if (!propres.empty() || !dejaDessus.empty()) {
                GetServiceRelationSalles(GetListeProxiesServices(), liens);
                if (dessus != 0) {
                    if (!propres.empty())
                        liens->RaccrochementGroupeTableau(propres, dessus,
                                                          relations->PrioriteMaximaleDuGroupe(dessus),
                                                          OOT_AnnulerSiErreur);
                    if (!dejaDessus.empty()) {
                        std::vector<uint32_t> membres;
                        for (uint32_t l : dejaDessus)
                            membres.push_back(relations->GetArticleExistant(l)->Contenu().NumeroSalle);
                        liens->SupprimerTableau(dejaDessus, OOT_AnnulerSiErreur);
                        // Still in the outer group, which keeps the availabilities: the copy of
                        // this group's that the link's deletion gave them goes, as it goes from
                        // the members hung there.
                        for (uint32_t m : membres) {
                            if (m == dessus) continue;
                            const std::vector<uint32_t> dispos =
                                b->XiDisponibilite()->NumerosDisponibilitesDeLArticle(m, GA_Salle);
                            AppelerSiReferencants<IServiceDisponibilite>(*this, dispos, [&](auto* d) {
                                d->SupprimerTableau(dispos, OOT_AnnulerSiErreur);
                            });
                        }
                    }
                } else {
                    liens->SupprimerTableau(propres, OOT_AnnulerSiErreur);
                }
            }
        }
        if (genre & 4) {
            const std::vector<uint32_t> membre = relations->NumerosRelationsDeLaSalle(ANumeroSalle);
            AppelerSiReferencants<IServiceRelationSalles>(*this, membre,
                                                          [&](auto* s) { s->SupprimerTableau(membre, OOT_AnnulerSiErreur); });
        }
        // The room leaves every week of its courses. A link with no week left (a repaired base
        // may hold one) goes the same way: kept, it would name the room and refuse its deletion.
        const std::vector<uint32_t> cours = b->XiRelationCoursRessource()->NumerosRelationsDeLaRessource(ANumeroSalle, Salle);
        AppelerSiReferencants<IServiceCours>(*this, cours, [&](auto* s) {
            for (uint32_t l : cours) {
                // Emptying a father's link may already have taken its children's.
                if (!b->XiRelationCoursRessource()->Existe(l)) continue;
                if (!s->SetDomaineRelationCoursRessource(l, TypeDomaineHebdomadaire{}, Salle, {},
                                                         TypeOptionsModifRessource{cSansGererComposantes})
                         .Empty())
                    LeverSalleModificationImpossible();
            }
        });
        SupprimerReferencants(ANumeroSalle);
        b->XiSalle()->Supprimer(ANumeroSalle);
    });
}

ComPtr<IResultat> TServiceSalle::SupprimerTableau(std::span<const uint32_t> ATableauSalles, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiSalle(), true, ATableauSalles, AOption, CT_ToutesExceptions,
                                   [&](uint32_t s) { Supprimer(s); });
    });
    return resultat;
}

ComPtr<IResultat> TServiceSalle::SupprimerToutes(TypeOptionOperationTableau AOption) {
    // The empty room is the table's own, never the user's: asking for it would refuse every call
    // made with OOT_AnnulerSiErreur.
    std::vector<uint32_t> toutes = Base()->XiSalle()->NumerosSallesNonReservees();
    std::sort(toutes.begin(), toutes.end());
    return SupprimerTableau(toutes, AOption);
}
