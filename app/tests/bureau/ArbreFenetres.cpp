#include "app/tests/bureau/ArbreFenetres.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

TControleEcran LireControle(const QJsonObject& AObjet) {
    TControleEcran c;
    const auto texte = [&](const char* ACle) {
        return AObjet.value(QLatin1String(ACle)).toString().toStdString();
    };
    const auto booleen = [&](const char* ACle, bool ADefaut) {
        return AObjet.value(QLatin1String(ACle)).toBool(ADefaut);
    };
    const auto entier = [&](const char* ACle) { return AObjet.value(QLatin1String(ACle)).toInt(); };
    c.Classe = texte("classe");
    c.Nom = texte("nom");
    c.Accessible = texte("accessible");
    c.Texte = texte("texte");
    c.Titre = texte("titre");
    c.Genre = texte("genre");
    c.Menu = texte("menu");
    c.Actif = booleen("actif", false);
    c.Visible = booleen("visible", true);
    c.Coche = booleen("coche", false);
    c.Courant = booleen("courant", false);
    c.Modale = booleen("modale", false);
    c.Focus = booleen("focus", false);
    c.X = entier("x");
    c.Y = entier("y");
    c.Largeur = entier("l");
    c.Hauteur = entier("h");
    c.Id = static_cast<unsigned long>(AObjet.value(QLatin1String("id")).toInteger());
    for (const QJsonValue& v : AObjet.value(QLatin1String("enfants")).toArray())
        c.Enfants.push_back(LireControle(v.toObject()));
    for (const QJsonValue& v : AObjet.value(QLatin1String("elements")).toArray())
        c.Elements.push_back(LireControle(v.toObject()));
    return c;
}

// Everything the socket gives until its end; none when it cannot be reached or stays silent.
std::optional<QByteArray> LireSocket(const std::filesystem::path& ASocket, std::chrono::milliseconds ADelai) {
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const std::string chemin = ASocket.string();
    if (chemin.size() >= sizeof adresse.sun_path) return std::nullopt;
    std::memcpy(adresse.sun_path, chemin.c_str(), chemin.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::nullopt;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0) {
        close(fd);
        return std::nullopt;
    }
    QByteArray lu;
    char tampon[65536];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int r = poll(&p, 1, int(ADelai.count()));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            close(fd);
            return std::nullopt;
        }
        const ssize_t n = read(fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        lu.append(tampon, qsizetype(n));
    }
    close(fd);
    return lu;
}

} // namespace

const TControleEcran*
TControleEcran::Chercher(const std::function<bool(const TControleEcran&)>& ACondition) const {
    if (!Visible) return nullptr;
    if (ACondition(*this)) return this;
    for (const auto* liste : {&Elements, &Enfants})
        for (const TControleEcran& c : *liste)
            if (const TControleEcran* t = c.Chercher(ACondition)) return t;
    return nullptr;
}

void TControleEcran::Deplacer(int ADx, int ADy) {
    X += ADx;
    Y += ADy;
    for (auto* liste : {&Elements, &Enfants})
        for (TControleEcran& c : *liste) c.Deplacer(ADx, ADy);
}

void TControleEcran::Echelonner(double AFacteur) {
    const auto pixels = [&](int AValeur) { return int(std::lround(AValeur * AFacteur)); };
    const int droite = pixels(X + Largeur), bas = pixels(Y + Hauteur);
    X = pixels(X);
    Y = pixels(Y);
    Largeur = droite - X;
    Hauteur = bas - Y;
    for (auto* liste : {&Elements, &Enfants})
        for (TControleEcran& c : *liste) c.Echelonner(AFacteur);
}

void TControleEcran::Tous(const std::function<bool(const TControleEcran&)>& ACondition,
                          std::vector<const TControleEcran*>& ATrouves) const {
    if (!Visible) return;
    if (ACondition(*this)) ATrouves.push_back(this);
    for (const auto* liste : {&Elements, &Enfants})
        for (const TControleEcran& c : *liste) c.Tous(ACondition, ATrouves);
}

std::optional<TArbreFenetres> TArbreFenetres::Lire(const std::filesystem::path& ASocket,
                                                   std::chrono::milliseconds ADelai, std::string* ADocument) {
    const std::optional<QByteArray> octets = LireSocket(ASocket, ADelai);
    if (!octets) return std::nullopt;
    if (ADocument) *ADocument = octets->toStdString();
    QJsonParseError erreur;
    const QJsonDocument document = QJsonDocument::fromJson(*octets, &erreur);
    if (erreur.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    TArbreFenetres arbre;
    for (const QJsonValue& v : document.object().value(QLatin1String("fenetres")).toArray())
        arbre.Fenetres.push_back(LireControle(v.toObject()));
    return arbre;
}

const TControleEcran* TArbreFenetres::Fenetre(const std::string& ANomOuTitre) const {
    for (const TControleEcran& f : Fenetres)
        if (f.Nomme(ANomOuTitre) || f.Titre == ANomOuTitre) return &f;
    return nullptr;
}

const TControleEcran* TArbreFenetres::Modale() const {
    for (const TControleEcran& f : Fenetres)
        if (f.Modale) return &f;
    return nullptr;
}

const TControleEcran* TArbreFenetres::Chercher(const std::function<bool(const TControleEcran&)>& ACondition,
                                               const std::string& AFenetre) const {
    if (!AFenetre.empty()) {
        const TControleEcran* f = Fenetre(AFenetre);
        return f ? f->Chercher(ACondition) : nullptr;
    }
    if (const TControleEcran* m = Modale())
        if (const TControleEcran* t = m->Chercher(ACondition)) return t;
    for (const TControleEcran& f : Fenetres)
        if (const TControleEcran* t = f.Chercher(ACondition)) return t;
    return nullptr;
}

const TControleEcran* TArbreFenetres::Controle(const std::string& ANom, const std::string& AFenetre) const {
    return Chercher([&](const TControleEcran& c) { return c.Nomme(ANom); }, AFenetre);
}

const TControleEcran* TArbreFenetres::Texte(const std::string& ATexte, const std::string& AFenetre) const {
    return Chercher([&](const TControleEcran& c) { return c.Texte == ATexte; }, AFenetre);
}
