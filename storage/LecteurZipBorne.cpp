#include "storage/LecteurZipBorne.h"

#include "foundation/files/NomsFichiers.h"
#include "foundation/registry/Registre.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "platform/ConfinedFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

TLX_CLASS_IMPL(EExceptionZipInvalide)

using namespace lecteur_zip_messages;

namespace {

constexpr size_t kTailleMorceauZip = 64 * 1024;
// Below this many bytes out, an entry's compression ratio is not judged.
constexpr int64_t kSeuilTauxZip = 1024 * 1024;
// The central directory is read whole: it may not hold more than this.
constexpr int64_t kTailleMaxRepertoireZip = 64 * 1024 * 1024;

constexpr uint32_t kSignatureFinRepertoire = 0x06054b50;
constexpr uint32_t kSignatureFinRepertoire64 = 0x06064b50;
constexpr uint32_t kSignatureLocalisateur64 = 0x07064b50;
constexpr uint32_t kSignatureEntreeRepertoire = 0x02014b50;

uint16_t Mot16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}
uint32_t Mot32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint64_t Mot64(const uint8_t* p) {
    return uint64_t(Mot32(p)) | uint64_t(Mot32(p + 4)) << 32;
}

int64_t LireMegaOctetsZip(TRegistre& ARegistre, const String& ANom, int64_t ADefaut) {
    const int32_t valeur = ARegistre.LireEntier(ANom, 0);
    return valeur > 0 ? int64_t(valeur) * 1024 * 1024 : ADefaut;
}

String TexteErreurZip(int ACode) {
    zip_error_t erreur;
    zip_error_init_with_code(&erreur, ACode);
    const String texte = FromUtf8(zip_error_strerror(&erreur));
    zip_error_fini(&erreur);
    return texte;
}

} // namespace

TypeLimitesZip LireLimitesZip() {
    TypeLimitesZip limites;
    TRegistre registre;
    registre.Racine = CleRegistreZip;
    limites.TailleMaxEntree = LireMegaOctetsZip(registre, u"TailleMaxEntreeZipMo", limites.TailleMaxEntree);
    limites.TailleMaxArchive =
        LireMegaOctetsZip(registre, u"TailleMaxArchiveZipMo", limites.TailleMaxArchive);
    if (const int32_t n = registre.LireEntier(u"NombreMaxEntreesZip", 0); n > 0) limites.NombreMaxEntrees = n;
    if (const int32_t t = registre.LireEntier(u"TauxMaxCompressionZip", 0); t > 0)
        limites.TauxMaxCompression = t;
    return limites;
}

bool NormaliserNomEntreeZip(std::string_view ABrut, String& ANom, bool& AEstDossier) {
    ANom.clear();
    AEstDossier = false;
    if (ABrut.empty() || ABrut.find('\0') != std::string_view::npos) return false;
    String nom = FromUtf8(ABrut);
    std::replace(nom.begin(), nom.end(), u'\\', u'/');
    if (nom.front() == u'/') return false;
    if (nom.size() >= 2 && nom[1] == u':') return false;
    AEstDossier = nom.back() == u'/';
    size_t debut = 0;
    while (debut <= nom.size()) {
        size_t fin = nom.find(u'/', debut);
        if (fin == String::npos) fin = nom.size();
        const String partie = nom.substr(debut, fin - debut);
        if (partie == u"..") return false;
        if (!partie.empty() && partie != u".") {
            if (!ANom.empty()) ANom += u'/';
            ANom += partie;
        }
        debut = fin + 1;
    }
    return !ANom.empty();
}

// The archive ----------------------------------------------------------------------------------

struct TLecteurZipBorne::TArchive {
    int Fd = -1;                 // the file, when read from a file
    std::vector<uint8_t> Octets; // the archive, when held in memory
    int64_t Taille = 0;
    zip_t* Zip = nullptr;
    std::vector<std::string> NomsBruts; // the names as the central directory holds them

    ~TArchive() {
        if (Zip) zip_discard(Zip);
        if (Fd >= 0) ::close(Fd);
    }

    bool LireA(int64_t APosition, size_t ATaille, uint8_t* ATampon) const {
        if (APosition < 0 || int64_t(ATaille) > Taille || APosition > Taille - int64_t(ATaille)) return false;
        if (ATaille == 0) return true; // an empty directory: no buffer to fill
        if (Fd < 0) {
            std::memcpy(ATampon, Octets.data() + APosition, ATaille);
            return true;
        }
        size_t fait = 0;
        while (fait < ATaille) {
            const ssize_t n = ::pread(Fd, ATampon + fait, ATaille - fait, off_t(APosition + int64_t(fait)));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            fait += size_t(n);
        }
        return true;
    }
};

TLecteurZipBorne::TLecteurZipBorne(const String& AFichier, const TypeLimitesZip& ALimites)
    : FLimites(ALimites), FNom(AFichier), FArchive(std::make_unique<TArchive>()) {
    // Non-blocking: a FIFO in the archive's place must not hang the open.
    FArchive->Fd = ::open(CheminSysteme(AFichier).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (FArchive->Fd < 0 || ::fstat(FArchive->Fd, &st) != 0)
        throw EExceptionZipInvalide(
            Format(u"%s : %s (%s)", SArchiveInvalide, AFichier, FromUtf8(std::strerror(errno))));
    if (!S_ISREG(st.st_mode)) throw EExceptionZipInvalide(Format(u"%s : %s", SArchiveInvalide, AFichier));
    FArchive->Taille = int64_t(st.st_size);
    Ouvrir();
}

TLecteurZipBorne::TLecteurZipBorne(std::vector<uint8_t> AOctets, const TypeLimitesZip& ALimites)
    : FLimites(ALimites), FArchive(std::make_unique<TArchive>()) {
    FArchive->Octets = std::move(AOctets);
    FArchive->Taille = int64_t(FArchive->Octets.size());
    Ouvrir();
}

TLecteurZipBorne::~TLecteurZipBorne() = default;

void TLecteurZipBorne::Ouvrir() {
    TArchive& a = *FArchive;
    auto refuser = [this](const String& ARaison) {
        throw EExceptionZipInvalide(FNom.empty() ? Format(u"%s : %s", SArchiveInvalide, ARaison)
                                                 : Format(u"%s : %s : %s", SArchiveInvalide, FNom, ARaison));
    };

    // The end of the central directory: the last signature whose comment ends the file.
    if (a.Taille < 22) refuser(u"fin du répertoire introuvable");
    const int64_t queue = std::min<int64_t>(a.Taille, 22 + 65535);
    std::vector<uint8_t> fin(static_cast<size_t>(queue));
    if (!a.LireA(a.Taille - queue, fin.size(), fin.data())) refuser(u"lecture impossible");
    int64_t positionFin = -1;
    for (int64_t i = queue - 22; i >= 0; --i) {
        const uint8_t* p = fin.data() + i;
        if (Mot32(p) == kSignatureFinRepertoire && i + 22 + Mot16(p + 20) == queue) {
            positionFin = a.Taille - queue + i;
            break;
        }
    }
    if (positionFin < 0) refuser(u"fin du répertoire introuvable");
    const uint8_t* e = fin.data() + (positionFin - (a.Taille - queue));
    if (Mot16(e + 4) != 0 || Mot16(e + 6) != 0 || Mot16(e + 8) != Mot16(e + 10))
        refuser(u"archive en plusieurs volumes");
    uint64_t nombre = Mot16(e + 10);
    uint64_t tailleRepertoire = Mot32(e + 12);
    uint64_t debutRepertoire = Mot32(e + 16);
    int64_t limiteRepertoire = positionFin;
    if (nombre == 0xFFFF || tailleRepertoire == 0xFFFFFFFF || debutRepertoire == 0xFFFFFFFF) {
        uint8_t loc[20];
        if (!a.LireA(positionFin - 20, sizeof loc, loc) || Mot32(loc) != kSignatureLocalisateur64)
            refuser(u"fin du répertoire introuvable");
        const uint64_t position64 = Mot64(loc + 8);
        uint8_t e64[56];
        if (Mot32(loc + 4) != 0 || Mot32(loc + 16) > 1 || position64 > uint64_t(positionFin - 20) ||
            !a.LireA(int64_t(position64), sizeof e64, e64) || Mot32(e64) != kSignatureFinRepertoire64)
            refuser(u"fin du répertoire introuvable");
        if (Mot32(e64 + 16) != 0 || Mot32(e64 + 20) != 0 || Mot64(e64 + 24) != Mot64(e64 + 32))
            refuser(u"archive en plusieurs volumes");
        nombre = Mot64(e64 + 32);
        tailleRepertoire = Mot64(e64 + 40);
        debutRepertoire = Mot64(e64 + 48);
        limiteRepertoire = int64_t(position64);
    }
    if (nombre > uint64_t(FLimites.NombreMaxEntrees))
        refuser(Format(u"trop d'entrées (%d, au plus %d)", int64_t(std::min<uint64_t>(nombre, INT64_MAX)),
                       FLimites.NombreMaxEntrees));
    if (debutRepertoire > uint64_t(limiteRepertoire) ||
        tailleRepertoire > uint64_t(limiteRepertoire) - debutRepertoire)
        refuser(u"répertoire hors de l'archive");
    if (int64_t(tailleRepertoire) > kTailleMaxRepertoireZip) refuser(u"répertoire trop grand");

    // The raw names, which the library would alter (it shows a NUL as a blank).
    std::vector<uint8_t> repertoire(static_cast<size_t>(tailleRepertoire));
    if (!a.LireA(int64_t(debutRepertoire), repertoire.size(), repertoire.data()))
        refuser(u"lecture impossible");
    size_t pos = 0;
    for (uint64_t i = 0; i < nombre; ++i) {
        if (repertoire.size() - pos < 46 || Mot32(repertoire.data() + pos) != kSignatureEntreeRepertoire)
            refuser(u"répertoire endommagé");
        const uint8_t* r = repertoire.data() + pos;
        const size_t longueur = size_t(46) + Mot16(r + 28) + Mot16(r + 30) + Mot16(r + 32);
        if (repertoire.size() - pos < longueur) refuser(u"répertoire endommagé");
        a.NomsBruts.emplace_back(reinterpret_cast<const char*>(r + 46), Mot16(r + 28));
        pos += longueur;
    }

    // The library reads the same bytes, checking each local header against the directory.
    zip_error_t erreur;
    zip_error_init(&erreur);
    if (a.Fd >= 0) {
        const int copie = ::fcntl(a.Fd, F_DUPFD_CLOEXEC, 0);
        int code = 0;
        a.Zip = copie >= 0 ? zip_fdopen(copie, ZIP_CHECKCONS, &code) : nullptr;
        if (!a.Zip) {
            if (copie >= 0) ::close(copie);
            refuser(TexteErreurZip(code));
        }
    } else {
        zip_source_t* source = zip_source_buffer_create(a.Octets.data(), a.Octets.size(), 0, &erreur);
        if (source) a.Zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &erreur);
        if (!a.Zip) {
            if (source) zip_source_free(source);
            const String texte = FromUtf8(zip_error_strerror(&erreur));
            zip_error_fini(&erreur);
            refuser(texte);
        }
    }
    zip_error_fini(&erreur);
    if (zip_get_num_entries(a.Zip, 0) != zip_int64_t(nombre)) refuser(u"répertoire endommagé");

    int64_t total = 0;
    for (uint64_t i = 0; i < nombre; ++i) {
        const std::string& brut = a.NomsBruts[i];
        TypeEntreeZip entree;
        std::string lisible = brut;
        std::replace(lisible.begin(), lisible.end(), '\0', '?');
        const String montre = FromUtf8(lisible);
        const char* nomLu = zip_get_name(a.Zip, i, ZIP_FL_ENC_RAW);
        if (brut.find('\0') != std::string::npos || !nomLu || std::string_view(nomLu) != brut)
            refuser(Format(u"nom d'entrée refusé : \"%s\"", montre));
        // Names that are not flagged UTF-8 are taken as the library guesses them.
        const char* nomTexte = zip_get_name(a.Zip, i, ZIP_FL_ENC_GUESS);
        if (!NormaliserNomEntreeZip(nomTexte ? nomTexte : "", entree.Nom, entree.EstDossier))
            refuser(Format(u"nom d'entrée refusé : \"%s\"", montre));

        zip_uint8_t systeme = 0;
        zip_uint32_t attributs = 0;
        if (zip_file_get_external_attributes(a.Zip, i, 0, &systeme, &attributs) == 0 &&
            systeme == ZIP_OPSYS_UNIX) {
            const uint32_t genre = (attributs >> 16) & S_IFMT;
            if (genre == S_IFDIR)
                entree.EstDossier = true;
            else if (genre != 0 && genre != S_IFREG)
                refuser(Format(u"lien ou fichier spécial refusé : \"%s\"", entree.Nom));
        }
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(a.Zip, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
            !(st.valid & ZIP_STAT_COMP_SIZE))
            refuser(Format(u"entrée illisible : \"%s\"", entree.Nom));
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            refuser(Format(u"entrée chiffrée : \"%s\"", entree.Nom));
        if ((st.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(st.comp_method, 0))
            refuser(Format(u"méthode de compression inconnue : \"%s\"", entree.Nom));
        if (st.size > uint64_t(FLimites.TailleMaxEntree))
            refuser(Format(u"entrée trop grande : \"%s\"", entree.Nom));
        // What an entry announces bounds what it may inflate to: its ratio is judged here.
        if (st.size > uint64_t(kSeuilTauxZip) &&
            st.size / uint64_t(FLimites.TauxMaxCompression) > std::max<uint64_t>(st.comp_size, 1))
            refuser(Format(u"taux de compression excessif : \"%s\"", entree.Nom));
        if (entree.EstDossier && st.size != 0) refuser(Format(u"dossier non vide : \"%s\"", entree.Nom));
        entree.Taille = int64_t(st.size);
        entree.TailleCompressee = int64_t(std::min<uint64_t>(st.comp_size, uint64_t(a.Taille)));
        total += entree.Taille;
        if (total > FLimites.TailleMaxArchive) refuser(u"archive trop grande");
        FEntrees.push_back(std::move(entree));
    }
}

int32_t TLecteurZipBorne::ChercherExtension(const String& AExtension) const {
    for (size_t i = 0; i < FEntrees.size(); ++i)
        if (!FEntrees[i].EstDossier && SameText(ExtractFileExt(FEntrees[i].Nom), AExtension))
            return int32_t(i);
    return -1;
}

void TLecteurZipBorne::Lire(int32_t AIndex, const TSortieZip& ASortie) {
    const TypeEntreeZip& entree = Entree(AIndex);
    auto refuser = [&](const String& ARaison) {
        throw EExceptionZipInvalide(
            FNom.empty() ? Format(u"%s : \"%s\" %s", SArchiveInvalide, entree.Nom, ARaison)
                         : Format(u"%s : %s : \"%s\" %s", SArchiveInvalide, FNom, entree.Nom, ARaison));
    };
    if (entree.EstDossier) return;
    zip_file_t* fichier = zip_fopen_index(FArchive->Zip, zip_uint64_t(AIndex), 0);
    if (!fichier) refuser(FromUtf8(zip_strerror(FArchive->Zip)));
    struct TFermeture {
        zip_file_t* F;
        ~TFermeture() { zip_fclose(F); }
    } fermeture{fichier};

    std::vector<uint8_t> tampon(kTailleMorceauZip);
    const int64_t plafondTaux = std::max<int64_t>(entree.TailleCompressee, 1) * FLimites.TauxMaxCompression;
    int64_t lus = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(fichier, tampon.data(), tampon.size());
        if (n < 0) refuser(FromUtf8(zip_file_strerror(fichier)));
        if (n == 0) break;
        lus += n;
        FOctetsLus += n;
        // Judged before anything of the piece goes on.
        if (lus > entree.Taille) refuser(u"dépasse la taille annoncée");
        if (lus > FLimites.TailleMaxEntree) refuser(u"dépasse la taille permise d'une entrée");
        if (FOctetsLus > FLimites.TailleMaxArchive) refuser(u"dépasse la taille permise de l'archive");
        if (lus > kSeuilTauxZip && lus > plafondTaux) refuser(u"dépasse le taux de compression permis");
        ASortie(tampon.data(), size_t(n));
    }
    if (lus != entree.Taille) refuser(u"plus courte qu'annoncé");
}

void TLecteurZipBorne::LireDansFlux(int32_t AIndex, TStream* AFlux) {
    Lire(AIndex,
         [AFlux](const uint8_t* AOctets, size_t ATaille) { AFlux->WriteBuffer(AOctets, int32_t(ATaille)); });
}

void TLecteurZipBorne::Extraire(int32_t AIndex, const String& ADossier, const String& ANomRelatif) {
    const TypeEntreeZip& entree = Entree(AIndex);
    const std::string racine = CheminSysteme(ADossier.empty() ? String(u".") : ADossier);
    const std::string relatif = ToUtf8(ANomRelatif);
    const String cible = IncludeTrailingPathDelimiter(ADossier) + ANomRelatif;
    auto echec = [&] {
        throw EFCreateError(Format(rtl_messages::SFCreateErrorEx, cible, FromUtf8(std::strerror(errno))));
    };
    if (entree.EstDossier) {
        if (!platform::CreateConfinedFolder(racine, relatif, 0700)) echec();
        return;
    }
    platform::ConfinedFile fichier;
    if (!platform::CreateConfinedFile(racine, relatif, 0600, 0700, fichier)) echec();
    Lire(AIndex, [&](const uint8_t* AOctets, size_t ATaille) {
        if (!fichier.Write(AOctets, ATaille))
            throw EWriteError(Format(rtl_messages::SFCreateErrorEx, cible, FromUtf8(std::strerror(errno))));
    });
    if (!fichier.Commit()) echec();
}
