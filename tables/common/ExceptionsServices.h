#pragma once
// The exceptions by which the services of a base refuse an operation. They are serialisable:
// raised while an order runs on the server, they travel back to the client with their class,
// message and fields and are raised again there.
//
//     throw EReferenceInvalide(table, numero, u"Supprimer");
//     // "Référence TXiCours 12 invalide lors de : Supprimer"
//
// Serialised form (complete mode), after the class identity and the message:
//
//   EContenuArticleAvecRefInvalide   ClasseXi as a class identity ("NIL" for none)
//   EReferenceInvalide               ClasseXi as a class identity, Numero (uint32)
//   EAmenagementDomaineFerie         the conflicting weeks: set image of weeks 0..55, 7 bytes
//   the others                       nothing
//
// The classes are declared in the meta-information registry at start-up, so that a process
// can read them before it has written any.

#include "foundation/calendar/Domaine.h"
#include "foundation/serialisation/ExceptionSerialisable.h"

class TXi;

// The modes in which the timetable engine evaluates a course.
enum TypeModeEvaluationCours : uint8_t {
    meEvaluerCoursMeilleurePlace,
    meEvaluerCoursPlacesPossibles,
    meEvaluerCoursSolutionEchec,
    meEvaluerCoursRessourcePossible,
    meEvaluerCoursPermutations,
    meEvaluerCoursPlaceUnique,
    meEvaluerSubstitutPlacesPossibles
};
TLX_ENUM(TypeModeEvaluationCours, meEvaluerCoursMeilleurePlace, meEvaluerCoursPlacesPossibles,
         meEvaluerCoursSolutionEchec, meEvaluerCoursRessourcePossible, meEvaluerCoursPermutations,
         meEvaluerCoursPlaceUnique, meEvaluerSubstitutPlacesPossibles)

// An argument given to a service operation is not acceptable.
TLX_DECLARE_EXCEPTION(EArgumentInvalide, EExceptionSerialisable)

// An article's content was given with invalid references.
class EContenuArticleAvecRefInvalide : public EExceptionSerialisable {
    TLX_EXCEPTION(EContenuArticleAvecRefInvalide, EExceptionSerialisable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
    EContenuArticleAvecRefInvalide() = default;
    // "Article <table class> spécifié avec références invalides".
    explicit EContenuArticleAvecRefInvalide(const TXi* ATableXi);

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TClass ClasseXi = nullptr;
};

// A reference to an article is invalid during an operation.
class EReferenceInvalide : public EExceptionSerialisable {
    TLX_EXCEPTION(EReferenceInvalide, EExceptionSerialisable)
public:
    // Numero stays 0.
    using EExceptionSerialisable::EExceptionSerialisable;
    EReferenceInvalide() = default;
    // "Référence <table class> <number> invalide lors de : <APrefixe>", APrefixe naming the
    // operation in progress.
    EReferenceInvalide(const TXi* ATableXi, uint32_t ANumero, const String& APrefixe);

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TClass ClasseXi = nullptr;
    uint32_t Numero = 0;
};

// The operation does not apply to the given elements.
TLX_DECLARE_EXCEPTION(EOperationNonApplicable, EExceptionSerialisable)
// One step of a compound operation was refused.
TLX_DECLARE_EXCEPTION(EEtapeRefusee, EOperationNonApplicable)

// Adapting a set of weeks collides with public holidays.
class EAmenagementDomaineFerie : public EOperationNonApplicable {
    TLX_EXCEPTION(EAmenagementDomaineFerie, EOperationNonApplicable)
public:
    using EOperationNonApplicable::EOperationNonApplicable;
    EAmenagementDomaineFerie() = default;

    // Keeps the weeks of ADomaineConflit.
    static EAmenagementDomaineFerie CreateAvecDomaine(const TypeDomaine& ADomaineConflit, const String& AMsg);
    TypeDomaine DomaineConflit() const { return TypeDomaine(FSemainesConflit); }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TypeDomaineHebdomadaire FSemainesConflit;
};

// An internal inconsistency that should not happen.
TLX_DECLARE_EXCEPTION(EErreurAnormale, EExceptionSerialisable)

namespace exceptions_services_messages {
inline constexpr const char16_t* SContenuArticleAvecRefInvalide =
    u"Article %s spécifié avec références invalides";
inline constexpr const char16_t* SReferenceInvalide = u"Référence %s %u invalide lors de : %s";
} // namespace exceptions_services_messages
