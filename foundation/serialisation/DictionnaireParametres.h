#pragma once
// The named typed values of one settings change, by parameter name (compared exactly: case
// counts; the empty name is the single unnamed value). The typed getters answer the value of
// the parameter of that name:
//
//     TDictionnaireParametres parametres;
//     parametres.Add(u"Debut", ComPtr<ICustomParametre>(new TParametreDateTime(u"Debut", date)));
//     TDateTime debut = parametres.GetDateTime(u"Debut");
//     int32_t n = 0;
//     if (parametres.TryGetInteger(u"Nombre", n)) ...
//
// A getter for a name that is absent raises EExceptionLectureFichier carrying the error "Nom
// de paramètres inconnu"; a getter or try-getter for a parameter of another class than its
// own raises EInvalidCast.

#include "foundation/calendar/Domaine.h"
#include "foundation/serialisation/CustomParametre.h"

#include <unordered_map>

class TDictionnaireParametres : public TObject {
    TLX_CLASS(TDictionnaireParametres, TObject)
public:
    using TConteneur = std::unordered_map<String, ComPtr<ICustomParametre>>;

    // Raises EListError "Doublons non autorisés" for a name already present.
    void Add(const String& ANomParametre, ComPtr<ICustomParametre> AParametre);
    void AddOrSetValue(const String& ANomParametre, ComPtr<ICustomParametre> AParametre);
    void Remove(const String& ANomParametre) { FParametres.erase(ANomParametre); }
    void Clear() { FParametres.clear(); }
    bool ContainsKey(const String& ANomParametre) const { return FParametres.contains(ANomParametre); }
    bool TryGetValue(const String& ANomParametre, ComPtr<ICustomParametre>& AParametre) const;
    int32_t Count() const { return int32_t(FParametres.size()); }
    // Pairs of name and parameter, in no particular order.
    TConteneur::const_iterator begin() const { return FParametres.begin(); }
    TConteneur::const_iterator end() const { return FParametres.end(); }

    // The parameter of that name, or none.
    TCustomParametre* GetParametre(const String& ANomParametre) const;

    // False, AValeur untouched, when no parameter has that name.
    bool TryGetBoolean(const String& ANomParametre, bool& AValeur) const;
    bool TryGetInteger(const String& ANomParametre, int32_t& AValeur) const;
    bool TryGetCardinal(const String& ANomParametre, uint32_t& AValeur) const;
    bool TryGetChaine(const String& ANomParametre, String& AValeur) const;
    bool TryGetReal(const String& ANomParametre, double& AValeur) const;
    bool TryGetDateTime(const String& ANomParametre, TDateTime& AValeur) const;
    bool TryGetInt64(const String& ANomParametre, int64_t& AValeur) const;
    bool TryGetDomaine(const String& ANomParametre, TypeDomaine& AValeur) const;

    bool GetBoolean(const String& ANomParametre) const;
    int32_t GetInteger(const String& ANomParametre) const;
    uint32_t GetCardinal(const String& ANomParametre) const;
    String GetChaine(const String& ANomParametre) const;
    double GetReal(const String& ANomParametre) const;
    TDateTime GetDateTime(const String& ANomParametre) const;
    int64_t GetInt64(const String& ANomParametre) const;
    TypeDomaine GetDomaine(const String& ANomParametre) const;

private:
    TConteneur FParametres;
};

namespace parametres_messages {
inline constexpr const char16_t* SNomParametreInconnu = u"Nom de paramètres inconnu";
} // namespace parametres_messages
