#include "services/marks/ServicePeriodeNotation.h"

#include "declarations/assessment/ServiceNoteExamen.h"
#include "declarations/assessment/ServiceSessionConseil.h"
#include "declarations/assessment/ServicesAppreciations.h"
#include "declarations/assessment/ServicesCoefficients.h"
#include "declarations/assessment/ServicesNotesEleves.h"
#include "declarations/internships/ServicesStagesEleves.h"
#include "declarations/subjects/ServicesPeriodesNotationLiens.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/ServiceService.h"
#include "tables/marks/TableBrv_Appreciation.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "tables/marks/TableBrv_NoteExamen.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationEleveJeuCoefficient.h"
#include "tables/marks/TableBrv_RelationNiveauPeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationEleve.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/internships/TableBrv_RelationStagePeriodeNotation.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Service.h"

TLX_CLASS_IMPL(TServicePeriodeNotation)

void TServicePeriodeNotation::DeclarerProxies() {
    const TDeclarationService& d = IServicePeriodeNotation::Declaration();
    TXiPeriodeNotation* t = Base()->XiPeriodeNotation();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroPeriodeNotation", t},
                                                 {u"ATableauPeriodeNotation", t},
                                                 {u"ANumeroCree", t}},
                                                {{u"APeriodeNotation", t}}));
}

ComPtr<IResultat> TServicePeriodeNotation::Tableau(std::span<const uint32_t> ANumeros,
                                                   TypeOptionOperationTableau AOption,
                                                   const std::function<void(uint32_t)>& AOperation) {
    if (AOption > OOT_ContinuerSiErreurRetourSucces) LeverContexteIncorrect();
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiPeriodeNotation(), false, ANumeros, AOption, CT_ToutesExceptions, AOperation,
                            false);
    });
    return r;
}

void TServicePeriodeNotation::Creer(const String& ALibelle, const String& AAbreviation,
                                    TypeGenreNotation AGenreNotation, TypeNotationTrimestrielle ANotationTrimestrielle,
                                    TypeNotationSemestrielle ANotationSemestrielle, bool AModifiable,
                                    uint32_t& ANumeroCree) {
    // Kinds beyond their enumerations would be stored as read.
    if (uint8_t(AGenreNotation) > uint8_t(TypeGenreNotation::Multiple) || uint8_t(ANotationTrimestrielle) > uint8_t(Trimestre3) ||
        uint8_t(ANotationSemestrielle) > uint8_t(Semestre2))
        LeverContexteIncorrect();
    TBaseXiBrv* b = Base();
    TypePeriodeNotation p{};
    b->XiPeriodeNotation()->RemplirArticleDefaut(p);
    p.Libelle = ALibelle;
    p.Abreviation = AAbreviation;
    p.InfosPeriodeNotation.GenreNotation = AGenreNotation;
    if (AGenreNotation == TypeGenreNotation::Trimestrielle) p.InfosPeriodeNotation.NotationTrimestrielle = ANotationTrimestrielle;
    if (AGenreNotation == TypeGenreNotation::Semestrielle) p.InfosPeriodeNotation.NotationSemestrielle = ANotationSemestrielle;
    p.Modifiable = AModifiable;
    EnTransaction([&] {
        ANumeroCree = b->XiPeriodeNotation()->CreerArticle(p);
        for (uint32_t service : b->XiService()->TousLesNumeros())
            CreerRelationPeriodeNotationServiceSiAbsente(*this, ANumeroCree, service);
        std::vector<uint32_t> classes;
        for (uint32_t classe : b->XiClasse()->TousLesNumeros())
            if (b->XiRelationPeriodeNotationClasse()->NumeroDeRelation(classe, ANumeroCree) == 0) classes.push_back(classe);
        if (classes.empty()) return;
        ComPtr<IServiceRelationPeriodeNotationClasse> liens;
        GetServiceDeListe(GetListeProxiesServices(), liens);
        for (uint32_t classe : classes) {
            uint32_t cree = 0;
            liens->Creer(ANumeroCree, classe, cree);
        }
    });
}

void TServicePeriodeNotation::Modifier(uint32_t ANumeroPeriodeNotation, TypePeriodeNotation& APeriodeNotation) {
    // The record's origin and kinds come from the peer as they are: one beyond its enumeration
    // would be stored for readers (the official periods' bounds, the kind switches) that know
    // none of it.
    const TypePeriodeDeNotation& infos = APeriodeNotation.InfosPeriodeNotation;
    VerifierEnumeration(APeriodeNotation.OrigineCreation, OCPN_Expl_HorsPeriode);
    VerifierEnumeration(infos.GenreNotation, TypeGenreNotation::Multiple);
    VerifierEnumeration(infos.NotationTrimestrielle, Trimestre3);
    VerifierEnumeration(infos.NotationSemestrielle, Semestre2);
    TXiPeriodeNotation* t = Base()->XiPeriodeNotation();
    TypePeriodeNotation stocke{};
    t->LireArticle(ANumeroPeriodeNotation, stocke);
    APeriodeNotation.Ident = stocke.Ident;
    t->ModifierArticle(ANumeroPeriodeNotation, APeriodeNotation);
}

void TServicePeriodeNotation::ModifierLibelle(uint32_t ANumeroPeriodeNotation, const String& ALibelle) {
    VerifierModificationAutorisee(Base()->XiPeriodeNotation(), ANumeroPeriodeNotation);
    ModifierLigneLue<TypePeriodeNotation>(Base()->XiPeriodeNotation(), ANumeroPeriodeNotation,
                                          [&](TypePeriodeNotation& p) { p.Libelle = ALibelle; });
}

void TServicePeriodeNotation::ModifierAbreviation(uint32_t ANumeroPeriodeNotation, const String& AAbreviation) {
    VerifierModificationAutorisee(Base()->XiPeriodeNotation(), ANumeroPeriodeNotation);
    ModifierLigneLue<TypePeriodeNotation>(Base()->XiPeriodeNotation(), ANumeroPeriodeNotation,
                                          [&](TypePeriodeNotation& p) { p.Abreviation = AAbreviation; });
}

void TServicePeriodeNotation::ModifierDateDebut(uint32_t ANumeroPeriodeNotation, const TDateTime& ADate) {
    ModifierLigneLue<TypePeriodeNotation>(Base()->XiPeriodeNotation(), ANumeroPeriodeNotation,
                                          [&](TypePeriodeNotation& p) { p.DateDebut = ADate; });
}

ComPtr<IResultat> TServicePeriodeNotation::ModifierDateDebutTableau(std::span<const uint32_t> ATableauPeriodeNotation,
                                                                    const TDateTime& ADate,
                                                                    TypeOptionOperationTableau AOption) {
    return Tableau(ATableauPeriodeNotation, AOption, [&](uint32_t n) { ModifierDateDebut(n, ADate); });
}

void TServicePeriodeNotation::ModifierDateFin(uint32_t ANumeroPeriodeNotation, const TDateTime& ADate) {
    ModifierLigneLue<TypePeriodeNotation>(Base()->XiPeriodeNotation(), ANumeroPeriodeNotation,
                                          [&](TypePeriodeNotation& p) { p.DateFin = ADate; });
}

ComPtr<IResultat> TServicePeriodeNotation::ModifierDateFinTableau(std::span<const uint32_t> ATableauPeriodeNotation,
                                                                  const TDateTime& ADate,
                                                                  TypeOptionOperationTableau AOption) {
    return Tableau(ATableauPeriodeNotation, AOption, [&](uint32_t n) { ModifierDateFin(n, ADate); });
}

void TServicePeriodeNotation::Supprimer(uint32_t ANumeroPeriodeNotation) {
    TBaseXiBrv* b = Base();
    TXiPeriodeNotation* periodes = b->XiPeriodeNotation();
    VerifierSuppressionAutorisee(periodes, ANumeroPeriodeNotation);
    const uint32_t p = ANumeroPeriodeNotation;
    auto rangees = [&](TXiClientServeur_* ATable) {
        return ReferencantsDeLaPersonne(periodes, p, ATable, u"NumeroPeriodeNotation");
    };
    EnTransaction([&] {
        SupprimerParLeurService<IServiceAppreciation>(*this, rangees(b->XiAppreciation()));
        const std::vector<uint32_t> principales = b->XiRelationDevoirService()->RelationsDeLaPeriodePrincipale(p);
        SupprimerParLeurService<IServiceRelationDevoirService>(*this, principales);
        const std::vector<uint32_t> secondaires = b->XiRelationDevoirService()->RelationsDeLaPeriodeSecondaire(p);
        AppelerSiReferencants<IServiceRelationDevoirService>(*this, secondaires, [&](IServiceRelationDevoirService* s) {
            for (uint32_t l : secondaires) s->ModifierPeriodeSecondaire(l, 0);
        });
        SupprimerParLeurService<IServiceRelationPeriodeNotationService>(
            *this, b->XiRelationPeriodeNotationService()->RelationsDeLaPeriode(p));
        const std::vector<uint32_t> classes = b->XiRelationPeriodeNotationClasse()->RelationsDeLaPeriode(p);
        AppelerSiReferencants<IServiceRelationPeriodeNotationClasse>(*this, classes,
                                                                    [&](IServiceRelationPeriodeNotationClasse* s) {
                                                                        for (uint32_t l : classes) s->Supprimer(l);
                                                                    });
        const std::vector<uint32_t> jeux = b->XiJeuCoefficient()->JeuxDeLaPeriode(p);
        AppelerSiReferencants<IServiceJeuCoefficient>(*this, jeux, [&](IServiceJeuCoefficient* s) {
            for (uint32_t j : jeux) s->Supprimer(j);
        });
        const std::vector<uint32_t> niveaux = b->XiRelationNiveauPeriodeNotation()->RelationsDeLaPeriode(p);
        AppelerSiReferencants<IServiceRelationNiveauPeriodeNotation>(*this, niveaux,
                                                                    [&](IServiceRelationNiveauPeriodeNotation* s) {
                                                                        for (uint32_t l : niveaux) s->Supprimer(l);
                                                                    });
        // The sets' deletion took their own coefficients and pupils' links: those left name the
        // period alone.
        const std::vector<uint32_t> coefficients = b->XiCoefficientGeneral()->CoefficientsDeLaPeriode(p);
        AppelerSiReferencants<IServiceCoefficientGeneral>(*this, coefficients, [&](IServiceCoefficientGeneral* s) {
            for (uint32_t c : coefficients) s->Supprimer(c);
        });
        SupprimerParLeurService<IServiceRelationEleveJeuCoefficient>(
            *this, b->XiRelationEleveJeuCoefficient()->RelationsDeLaPeriode(p));
        SupprimerParLeurService<IServiceRelationPeriodeNotationEleve>(*this,
                                                                      rangees(b->XiRelationPeriodeNotationEleve()));
        // Council sessions are kept, moved to the official whole-year period.
        const std::vector<uint32_t> sessions = rangees(b->XiSessionConseil());
        AppelerSiReferencants<IServiceSessionConseil>(*this, sessions, [&](IServiceSessionConseil* s) {
            s->ModifierPeriodeNotationTableau(sessions, periodes->GetPeriodeOfficielle(PeriodeContinue),
                                              OOT_AnnulerSiErreur);
        });
        SupprimerParLeurService<IServiceRelationStagePeriodeNotation>(*this,
                                                                      rangees(b->XiRelationStagePeriodeNotation()));
        // An exam mark's period is optional: the pupils' marks stay, without period.
        const std::vector<uint32_t> examens = rangees(b->XiNoteExamen());
        AppelerSiReferencants<IServiceNoteExamen>(*this, examens, [&](IServiceNoteExamen* s) {
            for (uint32_t n : examens) {
                TypeNoteExamen note{};
                b->XiNoteExamen()->LireArticle(n, note);
                note.NumeroPeriodeNotation = 0;
                s->ModifierValeurSurModele(n, note);
            }
        });
        periodes->Supprimer(p);
    });
}
