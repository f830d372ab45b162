#include "foundation/rtl/Exceptions.h"

#include "foundation/rtl/Format.h"

#include <cerrno>
#include <cstring>

TLX_CLASS_IMPL(Exception)
TLX_CLASS_IMPL(EAbort)
TLX_CLASS_IMPL(EConvertError)
TLX_CLASS_IMPL(EArgumentException)
TLX_CLASS_IMPL(EArgumentOutOfRangeException)
TLX_CLASS_IMPL(ENotImplemented)
TLX_CLASS_IMPL(EAbstractError)
TLX_CLASS_IMPL(EInvalidCast)
TLX_CLASS_IMPL(EInvalidOperation)
TLX_CLASS_IMPL(EInvalidPointer)
TLX_CLASS_IMPL(EListError)
TLX_CLASS_IMPL(EOutOfMemory)
TLX_CLASS_IMPL(EAssertionFailed)
TLX_CLASS_IMPL(EIntError)
TLX_CLASS_IMPL(EDivByZero)
TLX_CLASS_IMPL(ERangeError)
TLX_CLASS_IMPL(EIntOverflow)
TLX_CLASS_IMPL(EMathError)
TLX_CLASS_IMPL(EInvalidOp)
TLX_CLASS_IMPL(EZeroDivide)
TLX_CLASS_IMPL(EOverflow)
TLX_CLASS_IMPL(EUnderflow)
TLX_CLASS_IMPL(EStreamError)
TLX_CLASS_IMPL(EFilerError)
TLX_CLASS_IMPL(EReadError)
TLX_CLASS_IMPL(EWriteError)
TLX_CLASS_IMPL(EFileStreamError)
TLX_CLASS_IMPL(EFCreateError)
TLX_CLASS_IMPL(EFOpenError)
TLX_CLASS_IMPL(EInOutError)
TLX_CLASS_IMPL(EOSError)
TLX_CLASS_IMPL(EEncodingError)

void Exception::SetMessage(String AMessage) {
    FMessage = std::move(AMessage);
    FWhat.clear();
}

const char* Exception::what() const noexcept {
    try {
        if (FWhat.empty()) FWhat = ToUtf8(FMessage);
        return FWhat.c_str();
    } catch (...) {
        return "Exception";
    }
}

String SysErrorMessage(int ACode) {
    // The program speaks French whatever the system's locale: the errors its messages name most
    // often in its own words, the others in the system's.
    switch (ACode) {
    case ENOENT: return u"fichier ou dossier introuvable";
    case EACCES: return u"accès refusé";
    case EPERM: return u"opération non permise";
    case EEXIST: return u"le fichier existe déjà";
    case ENOTDIR: return u"ce n'est pas un dossier";
    case EISDIR: return u"c'est un dossier";
    case ENOSPC: return u"plus de place sur le disque";
    case EROFS: return u"système de fichiers en lecture seule";
    case EBUSY: return u"ressource occupée";
    // What a file refused in a link's place reports (a base file, a settings file).
    case ELOOP: return u"un lien symbolique est à la place du fichier, ou trop de liens se suivent";
    case EIO: return u"erreur d'entrée-sortie";
    case ECONNREFUSED: return u"connexion refusée";
    case ETIMEDOUT: return u"délai de connexion dépassé";
    case EHOSTUNREACH: return u"machine injoignable";
    case ENETUNREACH: return u"réseau injoignable";
    case ECONNRESET: return u"connexion interrompue par la machine distante";
    case EADDRINUSE: return u"adresse déjà utilisée";
    default: break;
    }
    char buffer[256];
    // GNU strerror_r returns the text, which may or may not be in the buffer.
    const char* texte = strerror_r(ACode, buffer, sizeof buffer);
    return FromUtf8(texte);
}

void RaiseOSError(int ACode) {
    throw EOSError(Format(rtl_messages::SOSError, ACode, SysErrorMessage(ACode)), ACode);
}

void RaiseLastOSError() { RaiseOSError(errno); }
