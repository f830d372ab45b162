#include "services/marks/ServiceDevoir.h"

#include "declarations/assessment/ServicesNotesEleves.h"
#include "declarations/assessment/ServicesQuestionnaires.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "queries/notes/RequetesCalculMoyenne.h"
#include "queries/notes/RequetesServiceNotation.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/marks/DroitNotes.h"
#include "services/marks/SommesProfesseur.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/questionnaires/TableBrv_RelationQuestionnaireExploitant.h"
#include "tables/timetable/TableBrv_Service.h"

TLX_CLASS_IMPL(TServiceDevoir)

namespace {

constexpr int32_t TypesDeClientDevoirs = 10;
// A mark's coefficient in the average of one assignment.
constexpr uint16_t CoefficientUnDevoir = 256;

} // namespace

void TServiceDevoir::DeclarerProxies() {
    const TDeclarationService& d = IServiceDevoir::Declaration();
    TBaseXiBrv* b = Base();
    EnregistrerService(d, TypesDeClientDevoirs,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroDevoir", b->XiDevoir()},
                                                 {u"ATableauDevoirs", b->XiDevoir()},
                                                 {u"ANumeroCree", b->XiDevoir()},
                                                 {u"ANumeroService", b->XiService()},
                                                 {u"ATableauServices", b->XiService()},
                                                 {u"ANumeroPeriodeNotation", b->XiPeriodeNotation()},
                                                 {u"ATableauPeriodesNotation1", b->XiPeriodeNotation()},
                                                 {u"ATableauPeriodesNotation2", b->XiPeriodeNotation()}},
                                                {{u"ADevoir", b->XiDevoir()}}));
}

TypeDevoir TServiceDevoir::Lire(uint32_t ANumero) const {
    TypeDevoir d{};
    Base()->XiDevoir()->LireArticle(ANumero, d);
    return d;
}

template <class F>
void TServiceDevoir::Changer(uint32_t ANumero, F&& AChangement) {
    ModifierLigneLue<TypeDevoir>(Base()->XiDevoir(), ANumero, std::forward<F>(AChangement));
}

ComPtr<IResultat> TServiceDevoir::Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                                          bool ASuppression, const std::function<void(uint32_t)>& AOperation) {
    if (AOption > OOT_ContinuerSiErreurRetourSucces) LeverContexteIncorrect();
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiDevoir(), ASuppression, ANumeros, AOption, CT_ToutesExceptions, AOperation);
    });
    return r;
}

// A scale is a mark's maximum: one with its sign bit set (below zero, or a special mark's code)
// or a low byte above 99 (no count of hundredths) would make every mark out of range; refused
// before anything is read.
void TServiceDevoir::VerifierBareme(uint16_t ABareme) {
    if ((ABareme & 0x8000) != 0 || CentiemesNote(ABareme) > 99) LeverValeurHorsLimites(ABareme);
}

// Creation ----------------------------------------------------------------------------------------

void TServiceDevoir::CreerSurModele(TypeDevoir& ADevoir, uint32_t& ANumeroCree) {
    VerifierBareme(ADevoir.Bareme);
    const TDroitNotes::TAccord accord = TDroitNotes::Service(Base(), ADevoir.NumeroService);
    // A model's average comes with it: its share goes into the teacher's sums, as its first
    // recomputation takes the share out again.
    EnTransaction([&] {
        ANumeroCree = Base()->XiDevoir()->CreerArticle(ADevoir);
        if (ANumeroCree != 0) TSommesProfesseur::Reporter(*this, ANumeroCree, 0);
    });
}

void TServiceDevoir::CreerSimple(uint32_t ANumeroService, const TDateTime& ADateDevoir, uint16_t ACoefficient,
                                 bool AVerrouille, bool AFacultatif, bool ABonus, const String& ACommentaire,
                                 uint16_t ABareme, bool ARamenerSur20, const TDateTime& ADatePublication,
                                 uint32_t& ANumeroCree) {
    VerifierBareme(ABareme);
    const TDroitNotes::TAccord accord = TDroitNotes::Service(Base(), ANumeroService);
    TBaseXiBrv* b = Base();
    VerifierReferenceObligatoire(b->XiService(), ANumeroService);
    TypeDevoir d{};
    b->XiDevoir()->RemplirArticleDefaut(d);
    d.NumeroService = ANumeroService;
    d.DateDevoir = ADateDevoir;
    d.Coefficient = ACoefficient;
    d.Verrouille = AVerrouille;
    d.Facultatif = AFacultatif;
    d.Bonus = ABonus;
    d.Commentaire = ACommentaire;
    d.Bareme = ABareme;
    d.RamenerSur20 = ARamenerSur20;
    d.DateCreation = Now();
    d.DatePublication = ADatePublication;
    b->XiDevoir()->RendreDateCreationUnique(d, 0);
    ANumeroCree = b->XiDevoir()->CreerArticle(d);
}

void TServiceDevoir::Creer(uint32_t ANumeroService, const TDateTime& ADateDevoir, uint16_t ACoefficient, bool AVerrouille,
                           bool AFacultatif, bool ABonus, const String& ACommentaire, uint16_t ABareme,
                           bool ARamenerSur20, const TDateTime& ADatePublication, uint32_t ANombreServices,
                           std::span<const uint32_t> ATableauServices,
                           std::span<const uint32_t> ATableauPeriodesNotation1,
                           std::span<const uint32_t> ATableauPeriodesNotation2, uint32_t& ANumeroCree) {
    if (ANombreServices > ATableauServices.size() || ANombreServices > ATableauPeriodesNotation1.size() ||
        ANombreServices > ATableauPeriodesNotation2.size())
        LeverContexteIncorrect();
    VerifierBareme(ABareme);
    // Nor is the assignment given in a colleague's service.
    for (uint32_t i = 0; i < ANombreServices; ++i) TDroitNotes::VerifierService(Base(), ATableauServices[i]);
    const TDroitNotes::TAccord accord = TDroitNotes::Service(Base(), ANumeroService);
    EnTransaction([&] {
        VerifierReferenceObligatoire(Base()->XiService(), ANumeroService);
        CreerSimple(ANumeroService, ADateDevoir, ACoefficient, AVerrouille, AFacultatif, ABonus, ACommentaire,
                    ABareme, ARamenerSur20, ADatePublication, ANumeroCree);
        if (ANombreServices > 0) {
            ComPtr<IServiceRelationDevoirService> liens = Fournisseur<IServiceRelationDevoirService>();
            for (uint32_t i = 0; i < ANombreServices; ++i) {
                uint32_t lien = 0;
                liens->AffecterDevoirAuService(ANumeroCree, ATableauServices[i], ATableauPeriodesNotation1[i],
                                               ATableauPeriodesNotation2[i], lien);
            }
        }
        CalculerMoyenneEtEcartType(ANumeroCree);
    });
}

// Setters -----------------------------------------------------------------------------------------

void TServiceDevoir::Modifier(uint32_t ANumeroDevoir, TypeDevoir& ADevoir) {
    VerifierBareme(ADevoir.Bareme);
    TDroitNotes::VerifierService(Base(), ADevoir.NumeroService);
    const TDroitNotes::TAccord accord = TDroitNotes::Devoir(Base(), ANumeroDevoir);
    const TypeDevoir stocke = Lire(ANumeroDevoir);
    ADevoir.Ident = stocke.Ident;
    ADevoir.DateCreation = stocke.DateCreation;
    Base()->XiDevoir()->ModifierArticle(ANumeroDevoir, ADevoir);
}

void TServiceDevoir::ModifierService(uint32_t ANumeroDevoir, uint32_t ANumeroService) {
    TDroitNotes::VerifierService(Base(), ANumeroService);
    const TDroitNotes::TAccord accord = TDroitNotes::Devoir(Base(), ANumeroDevoir);
    VerifierReferenceObligatoire(Base()->XiService(), ANumeroService);
    // While the assignment is given in no service its own decides its share of the teacher's
    // sums: the share goes with it to the new service's teacher.
    EnTransaction([&] {
        const uint32_t avant = TSommesProfesseur::LienDuDevoir(*this, ANumeroDevoir, false);
        Changer(ANumeroDevoir, [&](TypeDevoir& d) { d.NumeroService = ANumeroService; });
        TSommesProfesseur::Reporter(*this, ANumeroDevoir, avant);
    });
}

void TServiceDevoir::ModifierDate(uint32_t ANumeroDevoir, const TDateTime& ADate) {
    const TDroitNotes::TAccord accord = TDroitNotes::Devoir(Base(), ANumeroDevoir);
    Changer(ANumeroDevoir, [&](TypeDevoir& d) {
        d.DateDevoir = ADate;
        if (d.DatePublication < ADate) d.DatePublication = ADate;
    });
}

void TServiceDevoir::ModifierDatePublication(uint32_t ANumeroDevoir, const TDateTime& ADatePublication) {
    const TDroitNotes::TAccord accord = TDroitNotes::Devoir(Base(), ANumeroDevoir);
    Changer(ANumeroDevoir, [&](TypeDevoir& d) { d.DatePublication = ADatePublication; });
}

void TServiceDevoir::ModifierDateDevoirEtDatePublication(uint32_t ANumeroDevoir, const TDateTime& ADateDevoir,
                                                         const TDateTime& ADatePublication) {
    const TDroitNotes::TAccord accord = TDroitNotes::Devoir(Base(), ANumeroDevoir);
    VerifierModificationAutorisee(Base()->XiDevoir(), ANumeroDevoir);
    Changer(ANumeroDevoir, [&](TypeDevoir& d) {
        d.DateDevoir = ADateDevoir;
        d.DatePublication = ADatePublication;
    });
}

void TServiceDevoir::ModifierCommentaire(uint32_t ANumeroDevoir, const String& ACommentaire) {
    const TDroitNotes::TAccord accord = TDroitNotes::Devoir(Base(), ANumeroDevoir);
    Changer(ANumeroDevoir, [&](TypeDevoir& d) { d.Commentaire = ACommentaire; });
}

void TServiceDevoir::ModifierRamenerSur20(uint32_t ANumeroDevoir, bool ARamenerSur20) {
    const TDroitNotes::TAccord accord = TDroitNotes::Devoir(Base(), ANumeroDevoir);
    Changer(ANumeroDevoir, [&](TypeDevoir& d) { d.RamenerSur20 = ARamenerSur20; });
}

void TServiceDevoir::ModifierModificationClient(uint32_t ANumeroDevoir, bool AModificationClient) {
    const TDroitNotes::TAccord accord = TDroitNotes::Devoir(Base(), ANumeroDevoir);
    Changer(ANumeroDevoir, [&](TypeDevoir& d) { d.ModificationClient = AModificationClient; });
}

ComPtr<IResultat> TServiceDevoir::ModifierModificationClientTableau(std::span<const uint32_t> ATableauDevoirs,
                                                                    bool AModificationClient,
                                                                    TypeOptionOperationTableau AOption) {
    return Tableau(ATableauDevoirs, AOption, false,
                   [&](uint32_t n) { ModifierModificationClient(n, AModificationClient); });
}

void TServiceDevoir::ModifierFaculatif(uint32_t ANumeroDevoir, bool AFacultatif, bool AEstBonus) {
    const TDroitNotes::TAccord accord = TDroitNotes::Devoir(Base(), ANumeroDevoir);
    Changer(ANumeroDevoir, [&](TypeDevoir& d) {
        d.Facultatif = AFacultatif;
        d.Bonus = AEstBonus;
    });
}

ComPtr<IResultat> TServiceDevoir::ModifierFacultatifTableau(std::span<const uint32_t> ATableauDevoirs,
                                                            bool AFacultatif, bool AEstBonus,
                                                            TypeOptionOperationTableau AOption) {
    return Tableau(ATableauDevoirs, AOption, false,
                   [&](uint32_t n) { ModifierFaculatif(n, AFacultatif, AEstBonus); });
}

void TServiceDevoir::ModifierVerrouillage(uint32_t ANumeroDevoir, bool AVerrouiller) {
    const TDroitNotes::TAccord accord = TDroitNotes::Devoir(Base(), ANumeroDevoir);
    Changer(ANumeroDevoir, [&](TypeDevoir& d) { d.Verrouille = AVerrouiller; });
}

ComPtr<IResultat> TServiceDevoir::ModifierVerrouillageTableau(std::span<const uint32_t> ATableauDevoirs,
                                                              bool AVerrouiller, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauDevoirs, AOption, false, [&](uint32_t n) { ModifierVerrouillage(n, AVerrouiller); });
}

void TServiceDevoir::ModifierPeriode(uint32_t ANumeroDevoir, bool AEstPeriodeNotationPrincipale,
                                     uint32_t ANumeroPeriodeNotation) {
    const TDroitNotes::TAccord accord = TDroitNotes::Devoir(Base(), ANumeroDevoir);
    if (Lire(ANumeroDevoir).Verrouille) return;
    const std::vector<uint32_t> liens = Base()->XiRelationDevoirService()->RelationsDuDevoir(ANumeroDevoir);
    if (liens.empty()) return;
    ComPtr<IServiceRelationDevoirService> s = Fournisseur<IServiceRelationDevoirService>();
    for (uint32_t lien : liens)
        if (AEstPeriodeNotationPrincipale)
            s->ModifierPeriodePrincipale(lien, ANumeroPeriodeNotation);
        else
            s->ModifierPeriodeSecondaire(lien, ANumeroPeriodeNotation);
}

ComPtr<IResultat> TServiceDevoir::ModifierPeriodeTableau(std::span<const uint32_t> ATableauDevoirs,
                                                         bool AEstPeriodeNotationPrincipale,
                                                         uint32_t ANumeroPeriodeNotation,
                                                         TypeOptionOperationTableau AOption) {
    return Tableau(ATableauDevoirs, AOption, false, [&](uint32_t n) {
        ModifierPeriode(n, AEstPeriodeNotationPrincipale, ANumeroPeriodeNotation);
    });
}

void TServiceDevoir::ModifierParametrage(uint32_t ANumeroDevoir, const TDateTime& ADateDevoir, uint16_t ACoefficient,
                                         bool AVerrouille, bool AFacultatif, bool ABonus, const String& ACommentaire,
                                         uint16_t ABareme, bool ARamenerSur20, const TDateTime& ADatePublication,
                                         std::span<const uint32_t> ATableauServices,
                                         std::span<const uint32_t> ATableauPeriodesNotation1,
                                         std::span<const uint32_t> ATableauPeriodesNotation2) {
    VerifierBareme(ABareme);
    const TDroitNotes::TAccord accord = TDroitNotes::Devoir(Base(), ANumeroDevoir);
    EnTransaction([&] {
        ModifierCoefficient(ANumeroDevoir, ACoefficient);
        ModifierVerrouillage(ANumeroDevoir, AVerrouille);
        ModifierFaculatif(ANumeroDevoir, AFacultatif, ABonus);
        ModifierCommentaire(ANumeroDevoir, ACommentaire);
        ModifierRamenerSur20(ANumeroDevoir, ARamenerSur20);
        ModifierDate(ANumeroDevoir, ADateDevoir);
        // The scale sent back unchanged leaves the marks above it (bonus marks) as they are.
        if (Lire(ANumeroDevoir).Bareme != ABareme) ModifierBareme(ANumeroDevoir, ABareme);
        ModifierDatePublication(ANumeroDevoir, ADatePublication);
        if (!ATableauServices.empty())
            Fournisseur<IServiceRelationDevoirService>()->ModifierPeriodesDuDevoirNumeroPourTableau(
                ATableauServices, ANumeroDevoir, ATableauPeriodesNotation1, ATableauPeriodesNotation2,
                OOT_ContinuerSiErreur);
        CalculerMoyenneEtEcartType(ANumeroDevoir);
    });
}

// Computed values ---------------------------------------------------------------------------------

uint32_t TServiceDevoir::LienProfesseurDuDevoir(uint32_t ANumeroDevoir, const TypeDevoir&) {
    return TSommesProfesseur::LienDuDevoir(*this, ANumeroDevoir, true);
}

void TServiceDevoir::CalculerMoyenneEtEcartType(uint32_t ANumeroDevoir) {
    // Anyone's: it writes only what the marks give, whoever asks.
    const TDroitNotes::TAccord accord;
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        TypeDevoir d = Lire(ANumeroDevoir);
        const TTermesDevoir anciens{d.Moyenne, d.EcartSup, d.EcartInf};

        TRequetesCalculMoyenne* calcul = b->RequetesCalculMoyenne();
        TypeTableauDeNotes notes;
        notes.PreparerTableauDeNotes();
        TypeNoteDEleve note{};
        for (uint32_t n : b->XiNoteDEleve()->NotesDuDevoir(ANumeroDevoir)) {
            b->XiNoteDEleve()->LireArticle(n, note);
            calcul->AjouterNote(note.Note, CoefficientUnDevoir, false, false, false, calcul->NoteMaximale(), false,
                                notes);
        }
        TTermesDevoir nouveaux{};
        nouveaux.Moyenne = calcul->Moyenne(notes, false, CoefficientUnDevoir, CoefficientUnDevoir,
                                           Type_Arrondi::PasDArrondi);
        calcul->Ecarts(notes, nouveaux.EcartSup, nouveaux.EcartInf, nouveaux.Moyenne, Type_Arrondi::PasDArrondi);
        d.Moyenne = nouveaux.Moyenne;
        d.EcartSup = nouveaux.EcartSup;
        d.EcartInf = nouveaux.EcartInf;
        Modifier(ANumeroDevoir, d);
        notes.ViderTables();

        const bool change = anciens.Moyenne != nouveaux.Moyenne || anciens.EcartSup != nouveaux.EcartSup ||
                            anciens.EcartInf != nouveaux.EcartInf;
        const bool ancienneReelle = EstNoteNumerique(anciens.Moyenne), nouvelleReelle = EstNoteNumerique(nouveaux.Moyenne);
        if (!change || (!ancienneReelle && !nouvelleReelle)) return;
        const uint32_t numeroLien = LienProfesseurDuDevoir(ANumeroDevoir, d);
        if (numeroLien == 0) return;
        TypeRelationProfMetaMatiere lien{};
        // A link that cannot be read is written back as it is, which its service refuses.
        if (b->XiRelationProfMetaMatiere()->TryLireArticle(numeroLien, lien)) {
            const uint16_t c = d.Coefficient;
            if (!ancienneReelle) {
                AjouterTermes(lien, nouveaux, c);
                lien.Coefficients = SommeValeurs(lien.Coefficients, c);
            } else if (!nouvelleReelle && c == lien.Coefficients) {
                lien.Moyennes = lien.EcartsSup = lien.EcartsInf = lien.Coefficients = 0;
            } else if (!nouvelleReelle) {
                RetirerTermes(lien, anciens, c);
                lien.Coefficients = EcartValeurs(lien.Coefficients, c);
            } else if (c == lien.Coefficients) {
                PoserTermes(lien, nouveaux, c);
            } else {
                RetirerTermes(lien, anciens, c);
                AjouterTermes(lien, nouveaux, c);
            }
        }
        Fournisseur<IServiceRelationProfMetaMatiere>()->Modifier(numeroLien, lien);
    });
}

void TServiceDevoir::ModifierCoefficient(uint32_t ANumeroDevoir, uint16_t ACoefficient) {
    const TDroitNotes::TAccord accord = TDroitNotes::Devoir(Base(), ANumeroDevoir);
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        TypeDevoir d = Lire(ANumeroDevoir);
        if (!b->RequetesServiceNotation()->DevoirModifiable(ANumeroDevoir) || d.Coefficient == ACoefficient) return;
        if (!b->XiNoteDEleve()->NotesDuDevoir(ANumeroDevoir).empty() && EstNoteNumerique(d.Moyenne)) {
            const uint32_t numeroLien = LienProfesseurDuDevoir(ANumeroDevoir, d);
            TypeRelationProfMetaMatiere lien{};
            // No link holds the sums of a subject in no group: only the coefficient changes.
            if (numeroLien != 0) b->XiRelationProfMetaMatiere()->LireArticle(numeroLien, lien);
            const TTermesDevoir valeurs{d.Moyenne, d.EcartSup, d.EcartInf};
            if (d.Coefficient == lien.Coefficients) {
                PoserTermes(lien, valeurs, ACoefficient);
                lien.Coefficients = ACoefficient;
            } else {
                RetirerTermes(lien, valeurs, d.Coefficient);
                AjouterTermes(lien, valeurs, ACoefficient);
                lien.Coefficients = SommeValeurs(EcartValeurs(lien.Coefficients, d.Coefficient), ACoefficient);
            }
            if (numeroLien != 0) Fournisseur<IServiceRelationProfMetaMatiere>()->Modifier(numeroLien, lien);
        }
        Changer(ANumeroDevoir, [&](TypeDevoir& e) { e.Coefficient = ACoefficient; });
    });
}

void TServiceDevoir::ModifierBareme(uint32_t ANumeroDevoir, uint16_t ABareme) {
    // A scale of nothing (0.00) would bring every mark above it down to it, for good: refused
    // with the other words that are no scale, before anything is read.
    if (ABareme == 0) LeverValeurHorsLimites(ABareme);
    VerifierBareme(ABareme);
    const TDroitNotes::TAccord accord = TDroitNotes::Devoir(Base(), ANumeroDevoir);
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        Lire(ANumeroDevoir);
        std::vector<uint32_t> auDessus;
        TypeNoteDEleve note{};
        for (uint32_t n : b->XiNoteDEleve()->NotesDuDevoir(ANumeroDevoir)) {
            b->XiNoteDEleve()->LireArticle(n, note);
            // A mark below zero kept by an older base is below any scale: compared by its sign,
            // not by its word.
            if (SigneNote(note.Note) > 0 && note.Note > ABareme) auDessus.push_back(n);
        }
        if (!auDessus.empty()) {
            ComPtr<IServiceNoteDEleve> notes = Fournisseur<IServiceNoteDEleve>();
            for (uint32_t n : auDessus) notes->ModifierValeur(n, ABareme, false);
        }
        Changer(ANumeroDevoir, [&](TypeDevoir& d) { d.Bareme = ABareme; });
    });
}

// Deletion ----------------------------------------------------------------------------------------

void TServiceDevoir::Supprimer(uint32_t ANumeroDevoir) {
    const TDroitNotes::TAccord accord = TDroitNotes::Devoir(Base(), ANumeroDevoir);
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        VerifierReferenceObligatoire(b->XiDevoir(), ANumeroDevoir);
        const std::vector<uint32_t> liens = b->XiRelationDevoirService()->RelationsDuDevoir(ANumeroDevoir);
        if (!liens.empty()) {
            ComPtr<IServiceRelationDevoirService> s = Fournisseur<IServiceRelationDevoirService>();
            for (uint32_t lien : liens) s->Supprimer(lien);
        }
        const std::vector<uint32_t> notes = b->XiNoteDEleve()->NotesDuDevoir(ANumeroDevoir);
        if (!notes.empty()) {
            ComPtr<IServiceNoteDEleve> s = Fournisseur<IServiceNoteDEleve>();
            for (uint32_t note : notes)
                if (b->XiNoteDEleve()->Existe(note)) s->Supprimer(note, false);
            // Without its marks the assignment has no average left: its share goes out of the
            // teacher's sums before it goes.
            CalculerMoyenneEtEcartType(ANumeroDevoir);
        }
        // A questionnaire that marked the assignment stays, no longer used by it: its link went
        // unheeded and refused the deletion.
        const std::vector<uint32_t> questionnaires =
            b->XiRelationQuestionnaireExploitant()->NumerosQuestionnairesDExploitant(GEQ_Devoir, ANumeroDevoir);
        AppelerSiReferencants<IServiceRelationQuestionnaireExploitant>(
            *this, questionnaires, [&](IServiceRelationQuestionnaireExploitant* s) {
                for (uint32_t lien : questionnaires) s->Supprimer(lien);
            });
        b->XiDevoir()->Supprimer(ANumeroDevoir);
    });
}

ComPtr<IResultat> TServiceDevoir::SupprimerTableau(std::span<const uint32_t> ATableauDevoirs,
                                                   TypeOptionOperationTableau AOption) {
    return Tableau(ATableauDevoirs, AOption, true, [&](uint32_t n) { Supprimer(n); });
}
