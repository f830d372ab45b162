#include "host/ConfigAdminWindows.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/text/ChainesUtilitaires.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char16_t* cEtiquette = u"CAW1";
constexpr const char16_t* cParametreIncorrect = u"Paramètre incorrect";

} // namespace

String EncoderParamConfigAdminWindows(const TypeParamConfigAdminWindows& AParametres) {
    const TypeParamCreationServiceWindows& s = AParametres.ServiceACreer;
    return JoindreAvecEchappement({cEtiquette, IntToHex(AParametres.Affichages, 2), AParametres.Titre,
                                   AParametres.DossierConfig, AParametres.UrlAReserver, s.NomCourt, s.NomLong,
                                   s.Description, s.LigneDeCommande, s.Groupe},
                                  u';', u'\\');
}

TypeParamConfigAdminWindows DecoderParamConfigAdminWindows(StringView ATexte) {
    const TStringDynArray champs = SeparerAvecEchappement(ATexte, u';', u'\\');
    if (champs.size() != 10 || champs[0] != cEtiquette) throw Exception(cParametreIncorrect);
    const int32_t affichages = StrToInt(u"$" + champs[1]);
    if (affichages < 0 || affichages > 7) throw Exception(cParametreIncorrect);
    TypeParamConfigAdminWindows p;
    p.Affichages = uint8_t(affichages);
    p.Titre = champs[2];
    p.DossierConfig = champs[3];
    p.UrlAReserver = champs[4];
    p.ServiceACreer = {champs[5], champs[6], champs[7], champs[8], champs[9]};
    return p;
}

bool AppliquerDroitsDossierConfig(const String& ADossier, String& ACompteRendu) {
    namespace fs = std::filesystem;
    ACompteRendu.clear();
    if (ADossier.empty()) return true;
    const std::string chemin = ToUtf8(ADossier);
    std::error_code e;
    if (!fs::exists(fs::symlink_status(chemin, e))) {
        // Made private from the start: no moment where another account may enter it.
        const mode_t masque = umask(077);
        fs::create_directories(chemin, e);
        umask(masque);
        if (e) {
            ACompteRendu = u"Le dossier de configuration " + ADossier + u" n'a pas pu être créé : " + FromUtf8(e.message());
            return false;
        }
    }
    struct stat s {};
    if (lstat(chemin.c_str(), &s) != 0 || !S_ISDIR(s.st_mode)) {
        ACompteRendu = u"Le chemin " + ADossier + u" n'est pas un dossier (un lien n'est pas suivi).";
        return false;
    }
    if (s.st_uid != geteuid()) {
        ACompteRendu = u"Le dossier de configuration " + ADossier +
                       u" appartient à un autre compte que celui du service : ses droits n'ont pas été modifiés.";
        return false;
    }
    if ((s.st_mode & 07777) != 0700 && chmod(chemin.c_str(), 0700) != 0) {
        ACompteRendu = u"Les droits du dossier de configuration " + ADossier + u" n'ont pas pu être modifiés : " +
                       FromUtf8(std::strerror(errno));
        return false;
    }
    ACompteRendu = u"Le dossier de configuration " + ADossier + u" est réservé au compte du service.";
    return true;
}
