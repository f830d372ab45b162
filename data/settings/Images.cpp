#include "data/settings/Images.h"

#include "data/settings/ConversionImages.h"
#include "data/settings/module/CodecImages.h"

#include "foundation/rtl/String.h"
#include "foundation/rtl/Streams.h"
#include "host/ServiceNTVeltrane.h"
#include "platform/Processus.h"
#include "platform/SharedLibraries.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

TLX_CLASS_IMPL(EInvalidGraphic)
TLX_CLASS_IMPL(TGraphique)
TLX_CLASS_IMPL(TBitmap)
TLX_CLASS_IMPL(TJPEGImage)

namespace {

// The installed service looks for the module beside its executable only.
const bool g_voisinCodecImages =
    (DeclarerVoisinExecutable(TLX_CODEC_IMAGES_NOM, u"le module de codage des images"), true);

// The module's file in the folder when it may be loaded: checked as every library the server
// loads (a regular file there, neither it nor the folder writable by others) and owned by the
// system or this account. Empty otherwise.
std::string ModuleDans(const std::string& ADossier) {
    const std::string chemin = platform::TrustedLibraryPath(ADossier, ADossier + "/" TLX_CODEC_IMAGES_NOM);
    return !chemin.empty() && FichierModuleSur(chemin) ? chemin : std::string();
}

// The module's file: beside the running executable (where the build puts it next to the
// server). A program of the build tree that has none beside it (the test programs live in
// other folders) takes the one the build made; an executable elsewhere never looks there, as
// that folder may not exist, or belong to someone else, where it runs. Empty: none.
std::string CheminModuleCodecImages() {
    const std::string executable = platform::NomExecutable();
    const size_t barre = executable.rfind('/');
    if (barre == std::string::npos) return {};
    if (std::string voisin = ModuleDans(executable.substr(0, barre)); !voisin.empty()) return voisin;
    if (!executable.starts_with(TLX_ARBRE_CONSTRUCTION "/")) return {};
    return ModuleDans(std::filesystem::path(TLX_CODEC_IMAGES_CONSTRUIT).parent_path().string());
}

const TlxCodecImages* ChargerCodecImages() {
    // Never unloaded: the codec's table stays in use until the process ends.
    void* module = platform::LoadLibrary(CheminModuleCodecImages());
    auto fonction = reinterpret_cast<TlxFonctionCodecImages>(platform::LibrarySymbol(module, TlxSymboleCodecImages));
    const TlxCodecImages* codec = fonction ? fonction() : nullptr;
    return codec && codec->Version == TlxVersionCodecImages ? codec : nullptr;
}

// Loaded once, on the first picture decoded or encoded; a module missing from the
// installation is an error of its own, not a picture that is invalid.
const TlxCodecImages& CodecImages() {
    static const TlxCodecImages* const codec = ChargerCodecImages();
    if (!codec)
        throw Exception(u"Module de codage des images introuvable : " + FromUtf8(TLX_CODEC_IMAGES_NOM) +
                        u" à côté de l'exécutable");
    return *codec;
}

void AjouterOctetsImage(void* AContexte, const unsigned char* AOctets, size_t ACount) {
    static_cast<TBytes*>(AContexte)->assign(AOctets, AOctets + ACount);
}

bool DimensionsImage(const TBytes& AOctets, const char* AFormat, int32_t& ALargeur, int32_t& AHauteur) {
    ALargeur = AHauteur = 0;
    if (AOctets.empty()) return false;
    return CodecImages().Dimensions(reinterpret_cast<const unsigned char*>(AOctets.data()), AOctets.size(), AFormat,
                                    &ALargeur, &AHauteur) != 0;
}

TBytes ConvertirImage(const TBytes& AOctets, const char* AFormat, const char* AFormatSortie, int32_t AQualite) {
    TBytes sortie;
    if (!CodecImages().Convertir(reinterpret_cast<const unsigned char*>(AOctets.data()), AOctets.size(), AFormat,
                                 AFormatSortie, AQualite, AjouterOctetsImage, &sortie))
        throw EInvalidGraphic(u"Image invalide");
    return sortie;
}
} // namespace

bool FichierModuleSur(const std::string& AChemin) {
    struct stat etat;
    return stat(AChemin.c_str(), &etat) == 0 && S_ISREG(etat.st_mode) && (etat.st_mode & (S_IWGRP | S_IWOTH)) == 0 &&
           (etat.st_uid == 0 || etat.st_uid == geteuid());
}

int32_t TGraphique::Width() const {
    int32_t largeur, hauteur;
    DimensionsImage(FOctets, FormatFichier(), largeur, hauteur);
    return largeur;
}

int32_t TGraphique::Height() const {
    int32_t largeur, hauteur;
    DimensionsImage(FOctets, FormatFichier(), largeur, hauteur);
    return hauteur;
}

void TGraphique::Assign(const TGraphique& ASource) {
    if (&ASource == this) return;
    if (ASource.Empty() || std::string_view(ASource.FormatFichier()) == FormatFichier()) {
        FOctets = ASource.FOctets;
        return;
    }
    FOctets = ConvertirImage(ASource.FOctets, ASource.FormatFichier(), FormatFichier(), -1);
}

void TGraphique::LoadFromStream(TStream& AFlux) {
    const int64_t taille = AFlux.Size() - AFlux.Position();
    TBytes octets(size_t(std::max<int64_t>(taille, 0)));
    if (!octets.empty()) AFlux.ReadBuffer(octets.data(), int32_t(octets.size()));
    int32_t largeur, hauteur;
    if (!DimensionsImage(octets, FormatFichier(), largeur, hauteur)) throw EInvalidGraphic(u"Image invalide");
    FOctets = std::move(octets);
}

void TGraphique::SaveToStream(TStream& AFlux) const {
    if (!FOctets.empty()) AFlux.WriteBuffer(FOctets.data(), int32_t(FOctets.size()));
}

void TGraphique::Remplir(int32_t ALargeur, int32_t AHauteur, uint32_t ACouleurRGB) {
    TBytes octets;
    if (!CodecImages().Remplir(ALargeur, AHauteur, ACouleurRGB, FormatFichier(), AjouterOctetsImage, &octets))
        throw EInvalidGraphic(u"Image invalide");
    FOctets = std::move(octets);
}

TJPEGImage ImageEnJPEG(const TBytes& AOctets, const char* AFormat, int32_t AQualite) {
    const TBytes octets = ConvertirImage(AOctets, AFormat, "JPG", std::clamp(AQualite, 0, 100));
    TMemoryStream flux;
    flux.WriteBuffer(octets.data(), int32_t(octets.size()));
    flux.SetPosition(0);
    TJPEGImage jpeg;
    jpeg.LoadFromStream(flux);
    return jpeg;
}
