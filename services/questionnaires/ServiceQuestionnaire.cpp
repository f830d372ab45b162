#include "services/questionnaires/ServiceQuestionnaire.h"

#include "declarations/assessment/ServicesConseils.h"
#include "declarations/assessment/ServicesNotesEleves.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/documents/ServiceFichierExterne.h"
#include "services/marks/DroitNotes.h"
#include "services/people/ServicesPersonnes.h"
#include "services/questionnaires/CorrectionQuestionnaire.h"
#include "services/teaching/LiensModifies.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "users/AccesBaseUtilisateurs.h"

#include <algorithm>
#include <limits>

TLX_CLASS_IMPL(TServiceQuestionnaire)

namespace service_questionnaire {

std::vector<TXiClientServeur_*> TablesDuGenre(TBaseXiBrv* ABase, const TTypeInfo* AGenre) {
    if (const auto* tables = ABase->AssocGenre()->TablesDeGenre(AGenre)) return *tables;
    return {};
}

} // namespace service_questionnaire

void TServiceQuestionnaire::DeclarerProxies() {
    using service_questionnaire::TablesDuGenre;
    TBaseXiBrv* b = Base();
    TXiClientServeur_* q = b->XiQuestionnaire();
    TXiClientServeur_* r = b->XiRelationQuestionnaireRepondant();
    const auto proprietaires = TablesDuGenre(b, TypeInfo<TypeGenreProprietaireQuestionnaire>());
    const auto repondants = TablesDuGenre(b, TypeInfo<TypeGenreRepondantQuestionnaire>());
    const auto exploitants = TablesDuGenre(b, TypeInfo<TypeGenreExploitantQuestionnaire>());
    std::vector<TParametreArticle> parametres = {
        {u"Creer", u"ANumeroProprietaire", nullptr, false, u"AGenreProprietaire", proprietaires},
        {u"Creer", u"ANumeroCree", q},
        {u"Modifier", u"AQuestionnaire", q, true},
        {u"SupprimerTableau", u"ATableauQuestionnaires.Elements", q},
        {u"RepondreALaQuestion", u"ANumeroRepondant", nullptr, false, u"AGenreRepondant", repondants},
        {u"CloturerPourRepondant", u"ANumeroRelationRepondant", r},
        {u"AttribuerUneNoteAuRepondantPourLeDevoir", u"ANumeroRelationRepondant", r},
        {u"AttribuerUneNoteAuRepondantPourLeDevoir", u"ANumeroDevoir", b->XiDevoir()}};
    for (const char16_t* o : {u"Modifier", u"ModifierContenuSurLeServeur", u"Supprimer", u"RepondreALaQuestion",
                              u"RelierAUnExploitant", u"DetacherDunExploitant"})
        parametres.push_back({o, u"ANumeroQuestionnaire", q});
    for (const char16_t* o : {u"RelierAUnExploitant", u"DetacherDunExploitant"})
        parametres.push_back({o, u"ANumeroExploitant", nullptr, false, u"AGenreExploitant", exploitants});
    EnregistrerService(IServiceQuestionnaire::Declaration(), TypesDeClientPersonnes, parametres);
    // The content is a fetch of a file: allowed to the holder of the exclusive mode and to the
    // other connections alike.
    constexpr int32_t AutorisationsLectureContenu = 0x0C;
    EnregistrerService(IServiceQuestionnaireServeur::Declaration(), TypesDeClientPersonnes,
                       {{u"RecupererContenuSurLeClient", u"ANumeroQuestionnaire", q}},
                       {{u"RecupererContenuSurLeClient", AutorisationsLectureContenu}});
}

TypeQuestionnaire TServiceQuestionnaire::Lire(uint32_t ANumero) const {
    TypeQuestionnaire q{};
    Base()->XiQuestionnaire()->LireArticle(ANumero, q);
    return q;
}

void TServiceQuestionnaire::VerifierProprietaireDeLaConnexion(TypeGenreProprietaireQuestionnaire AGenre,
                                                              uint32_t AIdentProprietaire) {
    ComPtr<IGestionUtilisateurConnecte> connecte = GetExtensionGestionUtilisateurConnecte();
    if (!connecte || connecte->GetGenreUtilisateur() != GenreUtilisateurProfesseur) return;
    if (AGenre != GPQ_Professeur || AIdentProprietaire == 0 || connecte->GetIdentEtendu() != AIdentProprietaire)
        LeverDroitsInsuffisants();
}

void TServiceQuestionnaire::VerifierProprietaire(TypeGenreProprietaireQuestionnaire AGenre,
                                                 uint32_t AProprietaire) const {
    uint32_t ident = 0;
    TypeProfesseur p{};
    if (AGenre == GPQ_Professeur && AProprietaire != 0 && Base()->XiProfesseur()->TryLireArticle(AProprietaire, p))
        ident = p.Ident;
    VerifierProprietaireDeLaConnexion(AGenre, ident);
}

bool TServiceQuestionnaire::EstAuProprietaire(TBaseXiBrv* ABase, uint32_t AQuestionnaire) {
    TypeQuestionnaire q{};
    if (!ABase->XiQuestionnaire()->TryLireArticle(AQuestionnaire, q)) return true;
    ComPtr<IGestionUtilisateurConnecte> connecte = GetExtensionGestionUtilisateurConnecte();
    if (!connecte || connecte->GetGenreUtilisateur() != GenreUtilisateurProfesseur) return true;
    TypeProfesseur p{};
    return q.GenreProprietaire == GPQ_Professeur && q.NumeroProprietaire != 0 &&
           ABase->XiProfesseur()->TryLireArticle(q.NumeroProprietaire, p) && p.Ident != 0 &&
           connecte->GetIdentEtendu() == p.Ident;
}

void TServiceQuestionnaire::VerifierCreationLien(TBaseXiBrv* ABase, uint32_t AQuestionnaire,
                                                 TypeGenreExploitantQuestionnaire AGenre, uint32_t AExploitant) {
    if (!EstAuProprietaire(ABase, AQuestionnaire)) LeverDroitsInsuffisants();
    if (AGenre == GEQ_Devoir) TDroitNotes::VerifierDevoir(ABase, AExploitant);
}

void TServiceQuestionnaire::VerifierLienRepondant(TBaseXiBrv* ABase, uint32_t AQuestionnaire) {
    if (!EstAuProprietaire(ABase, AQuestionnaire)) LeverDroitsInsuffisants();
}

void TServiceQuestionnaire::VerifierSuppressionLien(TBaseXiBrv* ABase, uint32_t AQuestionnaire,
                                                    TypeGenreExploitantQuestionnaire AGenre, uint32_t AExploitant) {
    if (EstAuProprietaire(ABase, AQuestionnaire)) return;
    // A colleague's questionnaire leaves an assignment its teacher marks; nothing else of it.
    if (AGenre != GEQ_Devoir) LeverDroitsInsuffisants();
    TDroitNotes::VerifierDevoir(ABase, AExploitant);
}

void TServiceQuestionnaire::VerifierLibelle(const String& ALibelle) {
    if (TCorrectionQuestionnaire::NomDansLeDossier(ALibelle).empty()) LeverContexteIncorrect();
}

void TServiceQuestionnaire::VerifierReglages(const TypeQuestionnaire& AQ) {
    VerifierEnumeration(AQ.GenreProprietaire, GPQ_Personnel);
    VerifierEnumeration(AQ.ModeFonctionnement, MQZ_Sommatif);
    VerifierEnumeration(AQ.AccesFeedback, FBQ_Jamais);
    VerifierEnumeration(AQ.Pagination, PQZ_ListeHorizontale);
    VerifierEnumeration(AQ.FormatIndiceReponse, FIR_IndiceMajuscule);
}

void TServiceQuestionnaire::Creer(const String& ALibelle, TypeGenreProprietaireQuestionnaire AGenre,
                                  uint32_t AProprietaire, TFluxSerialisable* AStream, int32_t ANombreDeQuestions,
                                  uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    TXiQuestionnaire* t = b->XiQuestionnaire();
    VerifierEnumeration(AGenre, GPQ_Personnel);
    VerifierLibelle(ALibelle);
    if (!AStream) LeverContexteIncorrect();
    const String dossier = t->NomDossierProprietaire(AGenre, AProprietaire);
    VerifierProprietaire(AGenre, AProprietaire);
    // Refused before the file is written: the table would refuse the row only after it.
    if (t->QuestionnaireDeLibelle(AGenre, AProprietaire, ALibelle) != 0) throw EExceptionCreationImpossible(t);
    const String nom = TCorrectionQuestionnaire::NomFichierLibre(b->XiFichierExterne(), dossier, ALibelle);
    if (nom.empty()) LeverContexteIncorrect();
    EnTransaction([&] {
        TypeQuestionnaire q{};
        t->RemplirArticleDefaut(q);
        q.Libelle = ALibelle;
        q.GenreProprietaire = AGenre;
        q.NumeroProprietaire = AProprietaire;
        q.NombreDeQuestions = ANombreDeQuestions;
        Fournisseur<IServiceFichierExterne>()->CreerFichier(nom, TCorrectionQuestionnaire::GenreFichierContenu,
                                                            AStream, q.NumeroFichierExterne);
        ANumeroCree = t->CreerArticle(q);
    });
}

void TServiceQuestionnaire::Modifier(uint32_t ANumero, TypeQuestionnaire& AQuestionnaire) {
    TXiQuestionnaire* t = Base()->XiQuestionnaire();
    const TypeQuestionnaire stocke = Lire(ANumero);
    VerifierReglages(AQuestionnaire);
    VerifierLibelle(AQuestionnaire.Libelle);
    TCorrectionQuestionnaire::VerifierDocument(AQuestionnaire.Solutions);
    VerifierProprietaire(stocke.GenreProprietaire, stocke.NumeroProprietaire);
    VerifierProprietaire(AQuestionnaire.GenreProprietaire, AQuestionnaire.NumeroProprietaire);
    TypeQuestionnaire r = AQuestionnaire;
    r.Ident = stocke.Ident;
    t->ModifierArticle(ANumero, r);
}

void TServiceQuestionnaire::ModifierContenuSurLeServeur(uint32_t ANumero, TFluxSerialisable* AStream,
                                                        int32_t ANombreDeQuestions) {
    const TypeQuestionnaire q = Lire(ANumero);
    if (!AStream) LeverContexteIncorrect();
    VerifierProprietaire(q.GenreProprietaire, q.NumeroProprietaire);
    EnTransaction([&] {
        Fournisseur<IServiceFichierExterne>()->ModifierFichier(q.NumeroFichierExterne, AStream, false);
        if (ANombreDeQuestions != q.NombreDeQuestions)
            ModifierLigneLue<TypeQuestionnaire>(Base()->XiQuestionnaire(), ANumero, [&](TypeQuestionnaire& r) {
                r.NombreDeQuestions = ANombreDeQuestions;
            });
    });
}

void TServiceQuestionnaire::Supprimer(uint32_t ANumero) {
    TBaseXiBrv* b = Base();
    TXiQuestionnaire* t = b->XiQuestionnaire();
    VerifierSuppressionAutorisee(t, ANumero);
    const TypeQuestionnaire q = Lire(ANumero);
    VerifierProprietaire(q.GenreProprietaire, q.NumeroProprietaire);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceRelationQuestionnaireExploitant>(
            *this, b->XiRelationQuestionnaireExploitant()->NumerosExploitantsDeQuestionnaire(ANumero));
        SupprimerParLeurService<IServiceRelationQuestionnaireRepondant>(
            *this, b->XiRelationQuestionnaireRepondant()->NumerosRepondantsDeQuestionnaire(ANumero));
        t->Supprimer(ANumero);
        // Its content file, unless another row still names that file.
        if (q.NumeroFichierExterne != 0 && b->XiFichierExterne()->Existe(q.NumeroFichierExterne) &&
            b->XiFichierExterne()->NombreReferences(q.NumeroFichierExterne) == 0)
            Fournisseur<IServiceFichierExterne>()->SupprimerFichier(q.NumeroFichierExterne, true);
    });
}

ComPtr<IResultat> TServiceQuestionnaire::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                          TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiQuestionnaire(), true, ANumeros, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}

void TServiceQuestionnaire::RepondreALaQuestion(uint32_t ANumero, TypeGenreRepondantQuestionnaire AGenre,
                                                uint32_t ARepondant, uint32_t APosition, const TypeDuree& ADuree,
                                                const String& AReponse) {
    TXiRelationQuestionnaireRepondant* liens = Base()->XiRelationQuestionnaireRepondant();
    VerifierEnumeration(AGenre, GRQ_Responsable);
    const TypeQuestionnaire q = Lire(ANumero);
    // Questions are numbered from 1; a number past the last would count towards completion.
    if (APosition == 0 || APosition > uint32_t(std::max(q.NombreDeQuestions, 0))) LeverValeurHorsLimites(APosition);
    EnTransaction([&] {
        TypeRelationQuestionnaireRepondant r{};
        uint32_t lien = liens->RelationDeRepondant(ANumero, AGenre, ARepondant);
        if (lien != 0) {
            liens->LireArticle(lien, r);
        } else {
            liens->RemplirArticleDefaut(r);
            r.NumeroQuestionnaire = ANumero;
            r.GenreRepondant = AGenre;
            r.NumeroRepondant = ARepondant;
        }
        const int32_t repondues =
            TXiRelationQuestionnaireRepondant::EnregistrerReponse(r.Reponses, int32_t(APosition), AReponse,
                                                                  q.NombreDeQuestions);
        if (lien == 0) {
            r.EtatQuestionnaire = EQR_EnCours;
            r.DureeDeResponse = ADuree;
            lien = liens->CreerArticle(r);
        } else {
            r.DureeDeResponse.Inc(ADuree);
            liens->ModifierArticle(lien, r);
        }
        // A content shortened below the number of questions put leaves them all to answer.
        if (repondues == std::min(q.NombreExosSoumis, q.NombreDeQuestions)) Cloturer(lien, EQR_Termine);
    });
}

void TServiceQuestionnaire::CloturerPourRepondant(uint32_t ALien, TypeEtatQuestionnairePourRepondant AEtat) {
    TypeRelationQuestionnaireRepondant r{};
    if (Base()->XiRelationQuestionnaireRepondant()->TryLireArticle(ALien, r))
        VerifierLienRepondant(Base(), r.NumeroQuestionnaire);
    Cloturer(ALien, AEtat);
}

void TServiceQuestionnaire::Cloturer(uint32_t ALien, TypeEtatQuestionnairePourRepondant AEtat) {
    TBaseXiBrv* b = Base();
    TXiRelationQuestionnaireRepondant* liens = b->XiRelationQuestionnaireRepondant();
    VerifierEnumeration(AEtat, EQR_DureeMaxDepassee);
    VerifierModificationAutorisee(liens, ALien);
    EnTransaction([&] {
        TypeRelationQuestionnaireRepondant r{};
        liens->LireArticle(ALien, r);
        r.EtatQuestionnaire = AEtat;
        liens->ModifierArticle(ALien, r);
        if (r.GenreRepondant != GRQ_Eleve) return;
        for (uint32_t devoir :
             b->XiRelationQuestionnaireExploitant()->ExploitantsDeQuestionnaire(r.NumeroQuestionnaire, GEQ_Devoir))
            AttribuerUneNoteAuRepondantPourLeDevoir(ALien, devoir, true);
    });
}

void TServiceQuestionnaire::AttribuerUneNoteAuRepondantPourLeDevoir(uint32_t ALien, uint32_t ADevoir,
                                                                    bool AMettreAJourDevoir) {
    TBaseXiBrv* b = Base();
    TypeRelationQuestionnaireRepondant r{};
    b->XiRelationQuestionnaireRepondant()->LireArticle(ALien, r);
    TypeDevoir devoir{};
    b->XiDevoir()->LireArticle(ADevoir, devoir);
    if (r.GenreRepondant != GRQ_Eleve || r.EtatQuestionnaire == EQR_EnCours) return;
    const uint32_t note = b->XiNoteDEleve()->NumeroDeNote(ADevoir, r.NumeroRepondant);
    if (note == 0) return;
    const uint16_t valeur = TCorrectionQuestionnaire::NoteDesReponses(Lire(r.NumeroQuestionnaire), r.Reponses,
                                                                      devoir.Bareme);
    Fournisseur<IServiceNoteDEleve>()->ModifierValeur(note, valeur, AMettreAJourDevoir);
}

void TServiceQuestionnaire::RelierAUnExploitant(uint32_t ANumero, TypeGenreExploitantQuestionnaire AGenre,
                                                uint32_t AExploitant) {
    TBaseXiBrv* b = Base();
    VerifierEnumeration(AGenre, GEQ_Competence);
    Lire(ANumero);
    VerifierCreationLien(b, ANumero, AGenre, AExploitant);
    EnTransaction([&] {
        TXiRelationQuestionnaireExploitant* liens = b->XiRelationQuestionnaireExploitant();
        TypeRelationQuestionnaireExploitant l{};
        liens->RemplirArticleDefaut(l);
        l.NumeroQuestionnaire = ANumero;
        l.GenreExploitant = AGenre;
        l.NumeroExploitant = AExploitant;
        liens->CreerArticle(l);
        if (AGenre != GEQ_Devoir) return;
        for (uint32_t lien : b->XiRelationQuestionnaireRepondant()->NumerosRepondantsDeQuestionnaire(ANumero)) {
            const TypeRelationQuestionnaireRepondant& r =
                b->XiRelationQuestionnaireRepondant()->GetArticleExistant(lien)->Contenu();
            if (r.GenreRepondant == GRQ_Eleve && r.EtatQuestionnaire != EQR_EnCours)
                AttribuerUneNoteAuRepondantPourLeDevoir(lien, AExploitant, false);
        }
        Fournisseur<IServiceDevoir>()->CalculerMoyenneEtEcartType(AExploitant);
    });
}

void TServiceQuestionnaire::DetacherDunExploitant(uint32_t ANumero, TypeGenreExploitantQuestionnaire AGenre,
                                                  uint32_t AExploitant) {
    TXiRelationQuestionnaireExploitant* liens = Base()->XiRelationQuestionnaireExploitant();
    VerifierEnumeration(AGenre, GEQ_Competence);
    VerifierSuppressionLien(Base(), ANumero, AGenre, AExploitant);
    for (uint32_t lien : liens->NumerosExploitantsDeQuestionnaireEtGenre(ANumero, AGenre))
        if (liens->GetArticleExistant(lien)->Contenu().NumeroExploitant == AExploitant) {
            liens->Supprimer(lien);
            return;
        }
}

void TServiceQuestionnaire::RecupererContenuSurLeClient(uint32_t ANumero, TFluxSerialisable*& AStream) {
    AStream = LireFichierExterne(Base()->XiFichierExterne(), Lire(ANumero).NumeroFichierExterne);
}
