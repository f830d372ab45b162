#pragma once
// The program's view of its command line. A switch is a parameter made of "-" or "/" and the
// switch's name (letter case matters); its value is the parameter after it. Parameters after
// a parameter "--" are not the program's: they are reserved for debugging.

#include "foundation/objects/ObjetInterfacable.h"

#include <vector>

class TCmdLine : public TClasseNonInstanciable {
    TLX_CLASS(TCmdLine, TClasseNonInstanciable)
public:
    // Parameters before the first "--" (all when there is none).
    static int32_t ParamCount();
    // Parameter ANumero when it is at most ParamCount, otherwise empty; 0 is the executable.
    static void ParamStr(int32_t ANumero, String& AResult);
    static bool IemeParametreEst(int32_t ANumero, const String& aCommutateur);
    // At the first parameter (0 to ParamCount) that is the switch: aValeur becomes the next
    // parameter (empty when there is none before "--") and the answer is True. Otherwise False,
    // and aValeur is left as it was.
    static bool ValeurParam(const String& aCommutateur, String& aValeur);
    // The parameters after the "--".
    static void ParamsDbg(std::vector<String>& AParams);

    // The first parameter before "--" that is written as a switch but is none of the program's
    // (values of switches excepted; a word beginning with "/" that names a file or a folder is
    // a path). Answers False and leaves AParametre when every switch is known.
    static bool CommutateurInconnu(String& AParametre);
    // "--help", "-h" or "-?" is among the parameters before "--".
    static bool AideDemandee();
    // The program's switches, one line each, then the environment variables it reads, then
    // AComplement (where its files are, as the environment gives them now).
    static String Aide(const String& AProgramme, const String& AComplement = {});
};

// The switches of the program.
namespace commutateurs {
inline constexpr const char16_t* Svc = u"svc";
inline constexpr const char16_t* InstallerServiceNT = u"InstallerServiceNT";
inline constexpr const char16_t* DesinstallerServiceNT = u"DesinstallerServiceNT";
inline constexpr const char16_t* DesinstallerServicesNTVeltrane = u"DesinstallerServicesNTVeltrane";
inline constexpr const char16_t* Identifiant = u"Identifiant";
inline constexpr const char16_t* Titre = u"Titre";
inline constexpr const char16_t* Descriptif = u"Descriptif";
inline constexpr const char16_t* Groupe = u"Groupe";
inline constexpr const char16_t* NomApplication = u"NomApplication";
inline constexpr const char16_t* Critere = u"Critere";
inline constexpr const char16_t* Install = u"install";
inline constexpr const char16_t* Uninstall = u"uninstall";
inline constexpr const char16_t* UnitTests = u"UnitTests";
inline constexpr const char16_t* DllConvBase = u"DllConvBase";
inline constexpr const char16_t* LogErreurBase = u"logerreurbase";
} // namespace commutateurs
