#include "foundation/diagnostics/CustomTraceur.h"

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Streams.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

TLX_CLASS_IMPL(TCustomTraceur)
TLX_CLASS_IMPL(TTraceurTexte)
TLX_CLASS_IMPL(TTraceurParDefaut)

namespace {

constexpr char cMarqueOrdreOctets[] = "\xEF\xBB\xBF";

std::unique_ptr<TStream> OuvrirDestination(const String& ANomFichier) {
    if (ANomFichier.empty()) return std::make_unique<TMemoryStream>();
    try {
        std::error_code erreur;
        if (std::filesystem::exists(std::filesystem::path(ToUtf8(ANomFichier)), erreur)) {
            auto fichier = std::make_unique<TFileStream>(ANomFichier, fmOpenWrite | fmShareDenyWrite);
            fichier->Seek(0, soEnd);
            return fichier;
        }
        return std::make_unique<TFileStream>(ANomFichier, fmCreate | fmShareDenyWrite);
    } catch (const Exception&) {
        // Tracing never fails for its file: the lines then stay in memory.
        return std::make_unique<TMemoryStream>();
    }
}

} // namespace

TCustomTraceur::TCustomTraceur(const String& ANomFichier) : FStream(OuvrirDestination(ANomFichier)) {}

TCustomTraceur::~TCustomTraceur() = default;

String TCustomTraceur::TracerDebutParagraphe(const String&, const String& ANomParagraphe) {
    return TracerChaine(ANomParagraphe);
}

String TCustomTraceur::TracerChaine(const String& AChaine) {
    if (!FActif || AChaine.empty()) return {};
    ++FLigneCourante;

    String texte;
    if (FAvecNumerosDeLigne) texte += Format(u"[ %5d ] ", FLigneCourante);
    if (FAvecDateEtHeure) texte += FormatDateTime(u"dd/mm/yy hh:nn:ss", Now()) + u" | ";
    if (FIndentation == 0) {
        texte += AChaine;
    } else {
        const String marge(size_t(FIndentation) * size_t(FTailleIndent), u' ');
        texte += marge + ReplaceAll(AChaine, u"\r\n", u"\r\n" + marge);
    }
    texte += u"\r\n";

    if (FStream) {
        std::string octets = FStream->Position() == 0 ? cMarqueOrdreOctets : "";
        octets += ToUtf8(texte);
        FStream->WriteBuffer(octets.data(), int32_t(octets.size()));
        if (FOnTraceChangeEvent) FOnTraceChangeEvent(this, texte);
    }
    return texte;
}

String TCustomTraceur::TracerChaine(StringView AFormat, std::initializer_list<TVarRec> AArgs) {
    return TracerChaine(Format(AFormat, AArgs));
}

String TCustomTraceur::TracerFinParagraphe(const String&) {
    return {};
}

String TCustomTraceur::TracerAttribut(const String& ANomAttribut, const String& AValeur) {
    return TracerChaine(ANomAttribut + u" = " + AValeur);
}

void TCustomTraceur::Effacer() {
    if (auto* memoire = dynamic_cast<TMemoryStream*>(FStream.get())) {
        memoire->Clear();
    } else if (FStream) {
        FStream->SetPosition(0);
        FStream->SetSize(0);
    }
}

void TCustomTraceur::SetIndentation(int32_t AIndentation) {
    FIndentation = std::max(AIndentation, 0);
}

void TCustomTraceur::SetTailleIndent(int32_t ATailleIndent) {
    FTailleIndent = std::clamp(ATailleIndent, 1, 8);
}

std::unique_ptr<TStream> TCustomTraceur::SetStream(std::unique_ptr<TStream> AStream) {
    std::swap(FStream, AStream);
    return AStream;
}

String TTraceurTexte::TracerDebutParagraphe(const String& ATypeParagraphe, const String& ANomParagraphe) {
    String texte = TCustomTraceur::TracerDebutParagraphe(ATypeParagraphe, ANomParagraphe);
    SetIndentation(Indentation() + 1);
    return texte;
}

String TTraceurTexte::TracerFinParagraphe(const String& ATypeParagraphe) {
    SetIndentation(Indentation() - 1);
    return TCustomTraceur::TracerFinParagraphe(ATypeParagraphe);
}

namespace {
TCustomTraceur* g_traceurParDefaut = nullptr;
} // namespace

TCustomTraceur* TTraceurParDefaut::TraceurParDefaut() {
    if (!g_traceurParDefaut) {
        g_traceurParDefaut = new TCustomTraceur();
        DeclarerFinaliseur(&TTraceurParDefaut::Finaliser);
    }
    return g_traceurParDefaut;
}

void TTraceurParDefaut::Finaliser() {
    delete g_traceurParDefaut;
    g_traceurParDefaut = nullptr;
}
