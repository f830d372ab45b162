#pragma once
// The questionnaires (quizzes) that a teacher or a staff member prepares and that pupils or
// guardians answer online: the owner, the external file that holds the content, the dates, how
// the questionnaire is run and its solutions as a compressed XML document. An owner's
// questionnaires have distinct titles. The owner is named by number in the table its kind
// selects (the base's genre associations of TypeGenreProprietaireQuestionnaire).

#include "data/valuetypes/Duree.h"
#include "data/valuetypes/XMLCompresse.h"
#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiFichierExterne;
class TXiPersonnel;
class TXiProfesseur;

enum TypeGenreProprietaireQuestionnaire : uint8_t { GPQ_Professeur, GPQ_Personnel };
TLX_ENUM(TypeGenreProprietaireQuestionnaire, GPQ_Professeur, GPQ_Personnel)

// Training, anonymous, marked.
enum TypeModeQuestionnaire : uint8_t { MQZ_Formatif, MQZ_Anonyme, MQZ_Sommatif };
TLX_ENUM(TypeModeQuestionnaire, MQZ_Formatif, MQZ_Anonyme, MQZ_Sommatif)

// When the respondent sees the corrections.
enum TypeFeedbackQuestionnaire : uint8_t { FBQ_Immediat, FBQ_Differe, FBQ_Jamais };
TLX_ENUM(TypeFeedbackQuestionnaire, FBQ_Immediat, FBQ_Differe, FBQ_Jamais)

enum TypePaginationQuestionnaire : uint8_t { PQZ_1ExoParPage, PQZ_ListeVerticale, PQZ_ListeHorizontale };
TLX_ENUM(TypePaginationQuestionnaire, PQZ_1ExoParPage, PQZ_ListeVerticale, PQZ_ListeHorizontale)

// How the answer choices are labelled: a bullet, digits, lower-case or capital letters.
enum TypeFormatIndiceReponse : uint8_t {
    FIR_IndicePoint,
    FIR_IndiceChiffre,
    FIR_IndiceMinuscule,
    FIR_IndiceMajuscule
};
TLX_ENUM(TypeFormatIndiceReponse, FIR_IndicePoint, FIR_IndiceChiffre, FIR_IndiceMinuscule,
         FIR_IndiceMajuscule)

struct TypeQuestionnaire {
    uint32_t Ident;
    String Libelle;
    TypeGenreProprietaireQuestionnaire GenreProprietaire;
    uint32_t NumeroProprietaire;   // in the table of that kind
    uint32_t NumeroFichierExterne; // the content
    TDateTime DateDeCreation;
    TDateTime DateDePublication; // 0 when not published
    TypeDuree DureeEnLigne;
    TypeModeQuestionnaire ModeFonctionnement;
    bool OrdreSequentiel;
    TypeFeedbackQuestionnaire AccesFeedback;
    TypeDuree DureeMaxReponse;
    TypePaginationQuestionnaire Pagination;
    bool MelangerLesExos;
    int32_t NombreDeQuestions;
    int32_t NombreExosSoumis; // put to each respondent
    TypeFormatIndiceReponse FormatIndiceReponse;
    bool MelangerLesReponses;
    TypeXMLCompresse Solutions;
};
TLX_RECORD(TypeQuestionnaire, Ident, Libelle, GenreProprietaire, NumeroProprietaire, NumeroFichierExterne,
           DateDeCreation, DateDePublication, DureeEnLigne, ModeFonctionnement, OrdreSequentiel,
           AccesFeedback, DureeMaxReponse, Pagination, MelangerLesExos, NombreDeQuestions, NombreExosSoumis,
           FormatIndiceReponse, MelangerLesReponses, Solutions)

class TXiQuestionnaire_Base : public TXiClientServeur<TypeQuestionnaire> {
    TLX_CLASS(TXiQuestionnaire_Base, TXiClientServeur<TypeQuestionnaire>)
public:
    TXiQuestionnaire_Base(TXiFichierExterne* AFichiersExternes, TXiPersonnel* APersonnels,
                          TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;

    TXiFichierExterne* FichiersExternes() const { return FFichiersExternes; }
    TXiPersonnel* Personnels() const { return FPersonnels; }
    TXiProfesseur* Professeurs() const { return FProfesseurs; }

    TIndexComparaison<TypeQuestionnaire>* IndexProprietaireLibelle; // unique
    TIndexComparaison<TypeQuestionnaire>* IndexFichierExterne;

protected:
    TXiFichierExterne* FFichiersExternes;
    TXiPersonnel* FPersonnels;
    TXiProfesseur* FProfesseurs;
};

class TXiQuestionnaire : public TXiQuestionnaire_Base {
    TLX_CLASS(TXiQuestionnaire, TXiQuestionnaire_Base)
public:
    // Every exercise put to each respondent.
    static constexpr int32_t TousLesExos = 2147483647;

    using TXiQuestionnaire_Base::TXiQuestionnaire_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiQuestionnaire(FFichiersExternes, FPersonnels, FProfesseurs);
    }
    // Created now, marked, horizontal list, digits, immediate feedback, every exercise, no
    // solutions, owned by a teacher.
    void RemplirArticleDefaut(TypeQuestionnaire& ARecord) override;

    // The owner's folder of questionnaire files: "prof" or "perso", the owner's persistent
    // ident in decimal, then "\". Raises EExceptionArticleInexistant for a missing owner,
    // ERangeError for a kind outside the enumeration.
    String NomDossierProprietaire(TypeGenreProprietaireQuestionnaire AGenre, uint32_t AProprietaire) const;
    // The name of a questionnaire's content file: the owner's folder, the title, ".xml", through
    // the rule of external-file names ("/" between parts); empty when the title would make a
    // name outside the owner's folder or none at all ("..", an absolute or empty part...).
    String NomFichierQuestionnaire(TypeGenreProprietaireQuestionnaire AGenre, uint32_t AProprietaire,
                                   const String& ALibelle) const;
    // The questionnaires of that owner, in title order.
    std::vector<uint32_t> NumerosQuestionnairesDuProprietaire(TypeGenreProprietaireQuestionnaire AGenre,
                                                              uint32_t AProprietaire);
    // The questionnaire of that owner and title; 0 when none.
    uint32_t QuestionnaireDeLibelle(TypeGenreProprietaireQuestionnaire AGenre, uint32_t AProprietaire,
                                    const String& ALibelle);
    std::vector<uint32_t> NumerosQuestionnairesDuFichier(uint32_t AFichierExterne);
    // No mark is computed from the answers: always 0.
    static double NoteDuQuestionnaire(uint32_t AQuestionnaire, const TypeXMLCompresse& AReponses);
};
