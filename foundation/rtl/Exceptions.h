#pragma once
// The exception tree. Every failure of the system is an Exception (a TObject, so that
// exceptions can be created by class name and travel between server and client) carrying
// a String message. Declare a class with TLX_EXCEPTION in place of TLX_CLASS: it adds the
// re-raise that keeps the dynamic type.
//
//     class EFoo : public Exception {
//         TLX_EXCEPTION(EFoo, Exception)
//     public:
//         using Exception::Exception;
//     };
//     TLX_CLASS_IMPL(EFoo)                  // in the .cpp
//
//     throw EFoo(Format(u"Table %s absente", ANom));

#include "foundation/rtl/Object.h"

#include <exception>
#include <string>

class Exception : public TObject, public std::exception {
public:
    // Virtual constructor Create(message).
    using TDescripteur = TClassInfoAvec<Exception, const String&>;
    TLX_CLASS(Exception, TObject)
public:

    Exception() = default;
    explicit Exception(String AMessage) : FMessage(std::move(AMessage)) {}

    const String& Message() const { return FMessage; }
    void SetMessage(String AMessage);
    const char* what() const noexcept override;

    // Throws a copy of this exception with its dynamic type, also when it is held as a base
    // class (exceptions re-created by name).
    [[noreturn]] virtual void Raise() const { throw *this; }

private:
    String FMessage;
    mutable std::string FWhat;
};

#define TLX_EXCEPTION(Name, ParentName)                                                                       \
    TLX_CLASS(Name, ParentName)                                                                               \
public:                                                                                                       \
    [[noreturn]] void Raise() const override { throw *this; }                                                 \
                                                                                                              \
private:

// Declares an exception class that only renames its parent.
#define TLX_DECLARE_EXCEPTION(Name, ParentName)                                                               \
    class Name : public ParentName {                                                                          \
        TLX_EXCEPTION(Name, ParentName)                                                                       \
    public:                                                                                                   \
        using ParentName::ParentName;                                                                         \
    };

// Ends an operation silently: no message is shown for it.
TLX_DECLARE_EXCEPTION(EAbort, Exception)
TLX_DECLARE_EXCEPTION(EConvertError, Exception)
TLX_DECLARE_EXCEPTION(EArgumentException, Exception)
TLX_DECLARE_EXCEPTION(EArgumentOutOfRangeException, EArgumentException)
TLX_DECLARE_EXCEPTION(ENotImplemented, Exception)
TLX_DECLARE_EXCEPTION(EAbstractError, Exception)
TLX_DECLARE_EXCEPTION(EInvalidCast, Exception)
TLX_DECLARE_EXCEPTION(EInvalidOperation, Exception)
TLX_DECLARE_EXCEPTION(EInvalidPointer, Exception)
TLX_DECLARE_EXCEPTION(EListError, Exception)
TLX_DECLARE_EXCEPTION(EOutOfMemory, Exception)
TLX_DECLARE_EXCEPTION(EAssertionFailed, Exception)

TLX_DECLARE_EXCEPTION(EIntError, Exception)
TLX_DECLARE_EXCEPTION(EDivByZero, EIntError)
TLX_DECLARE_EXCEPTION(ERangeError, EIntError)
TLX_DECLARE_EXCEPTION(EIntOverflow, EIntError)
TLX_DECLARE_EXCEPTION(EMathError, Exception)
TLX_DECLARE_EXCEPTION(EInvalidOp, EMathError)
TLX_DECLARE_EXCEPTION(EZeroDivide, EMathError)
TLX_DECLARE_EXCEPTION(EOverflow, EMathError)
TLX_DECLARE_EXCEPTION(EUnderflow, EMathError)

TLX_DECLARE_EXCEPTION(EStreamError, Exception)
TLX_DECLARE_EXCEPTION(EFilerError, EStreamError)
TLX_DECLARE_EXCEPTION(EReadError, EFilerError)
TLX_DECLARE_EXCEPTION(EWriteError, EFilerError)
TLX_DECLARE_EXCEPTION(EFileStreamError, EStreamError)
TLX_DECLARE_EXCEPTION(EFCreateError, EFileStreamError)
TLX_DECLARE_EXCEPTION(EFOpenError, EFileStreamError)
TLX_DECLARE_EXCEPTION(EInOutError, Exception)

// A failure of an operating-system call, with its error code (errno here).
class EOSError : public Exception {
    TLX_EXCEPTION(EOSError, Exception)
public:
    using Exception::Exception;
    EOSError(String AMessage, int ACode) : Exception(std::move(AMessage)), ErrorCode(ACode) {}
    int ErrorCode = 0;
};

// Texts of the run-time library's own failures, as the system shows them.
namespace rtl_messages {
inline constexpr const char16_t* SReadError = u"Erreur de lecture du flux";
inline constexpr const char16_t* SWriteError = u"Erreur d'écriture dans le flux";
inline constexpr const char16_t* SRangeError = u"Erreur de vérification d'étendue";
inline constexpr const char16_t* SListIndexError = u"Index de liste hors limites (%d)";
inline constexpr const char16_t* SGenericDuplicateItem = u"Doublons non autorisés";
inline constexpr const char16_t* SInvalidFormat = u"Format '%s' incorrect ou incompatible avec l'argument";
inline constexpr const char16_t* SArgumentMissing = u"Aucun argument pour le format '%s'";
inline constexpr const char16_t* SInvalidInteger = u"''%s'' n'est pas une valeur entière valide";
inline constexpr const char16_t* SInvalidGUID = u"'%s' n'est pas une valeur GUID correcte";
inline constexpr const char16_t* SFCreateErrorEx = u"Impossible de créer le fichier \"%s\". %s";
inline constexpr const char16_t* SFOpenErrorEx = u"Impossible d'ouvrir le fichier \"%s\". %s";
inline constexpr const char16_t* SOSError = u"Erreur système. Code : %d.\r\n%s";
inline constexpr const char16_t* SAbstractError = u"Erreur abstraite";
inline constexpr const char16_t* SOperationAborted = u"Opération interrompue";
inline constexpr const char16_t* SInvalidCast = u"Transtypage de classe incorrect";
} // namespace rtl_messages

// The failure of the last operating-system call (errno), as EOSError.
[[noreturn]] void RaiseLastOSError();
[[noreturn]] void RaiseOSError(int ACode);
// The system's description of an error code, in French for the errors the program's messages
// name most often.
String SysErrorMessage(int ACode);

TLX_DECLARE_EXCEPTION(EEncodingError, Exception)
