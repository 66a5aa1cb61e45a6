#include "storage/config.h"

#include "storage/atomicfile.h"
#include "storage/dirdata.h"
#include "storage/tagfile.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* const LanguageCodes[] = {"it", "en", "fr", "de", "es"};
constexpr float DefaultAdcv0Offset = -0.002624f;
constexpr float DefaultAdcv1Offset = 0.147721f;

void setDefaults(_configParam* cfg)
{
    std::memset(cfg, 0, sizeof *cfg);
    cfg->sn = 0;
    cfg->tclock = CLOCK_DATE_TIME;
    cfg->lang = LANG_IT;
    cfg->adci0 = 0.0032f;
    cfg->adci1 = 0.0064f;
    cfg->adci0offset = 0;
    cfg->adci1offset = 0;
    cfg->adcv0 = 0.141333f;
    cfg->adcv1 = 0.282624f;
    cfg->adcv0offset = DefaultAdcv0Offset;
    cfg->adcv1offset = DefaultAdcv1Offset;
    cfg->kpyra = 26.17963f;
    cfg->cpyar = 10.54f;
    cfg->tmmod = 1.0f;
    cfg->tomod = 0.0f;
    cfg->tmenv = 1.0f;
    cfg->toenv = 0.0f;
    cfg->irrmin = 600.0f;
    cfg->utemp = 45.0f;
    cfg->tprobe = 1;
    cfg->remote = 0;
    cfg->bright = 100;
    std::strcpy(cfg->bluemac, "00:00:00:00:00:00");
    std::strcpy(cfg->bluename, "MERIDO");
}

void storeText(char* field, size_t size, size_t maxLength, const char* value, const char* fallback)
{
    std::snprintf(field, size, "%s", std::strlen(value) > maxLength ? fallback : value);
}

void storeLanguage(int* lang, const char* value)
{
    std::string code(value);
    strlower(code.data());
    for (int i = 0; i < 5; ++i)
        if (code == LanguageCodes[i])
            *lang = i;
}

void storeValue(_configParam* cfg, const char* tag, const char* value)
{
    struct FloatKey {
        const char* tag;
        float _configParam::*field;
    };
    static const FloatKey floats[] = {
        {"ADCI0", &_configParam::adci0},   {"ADCI1", &_configParam::adci1},
        {"ADCV0", &_configParam::adcv0},   {"ADCV1", &_configParam::adcv1},
        {"ADCV0OFFSET", &_configParam::adcv0offset}, {"ADCV1OFFSET", &_configParam::adcv1offset},
        {"KPYRA", &_configParam::kpyra},   {"CPYAR", &_configParam::cpyar},
        {"TMMOD", &_configParam::tmmod},   {"TOMOD", &_configParam::tomod},
        {"TMENV", &_configParam::tmenv},   {"TOENV", &_configParam::toenv},
        {"IRRMIN", &_configParam::irrmin}, {"UTEMP", &_configParam::utemp},
    };
    struct IntKey {
        const char* tag;
        int _configParam::*field;
    };
    static const IntKey ints[] = {
        {"ADCI0OFFSET", &_configParam::adci0offset}, {"ADCI1OFFSET", &_configParam::adci1offset},
        {"TPROBE", &_configParam::tprobe},           {"REMOTE", &_configParam::remote},
        {"BRIGHT", &_configParam::bright},
    };
    for (const FloatKey& key : floats)
        if (std::strcmp(tag, key.tag) == 0) {
            cfg->*key.field = tagFloat(value);
            return;
        }
    for (const IntKey& key : ints)
        if (std::strcmp(tag, key.tag) == 0) {
            cfg->*key.field = tagInt(value);
            return;
        }

    if (std::strcmp(tag, "SN") == 0) {
        cfg->sn = tagUnsigned(value);
    } else if (std::strcmp(tag, "TCLOCK") == 0) {
        cfg->tclock = tagInt(value);
        if (cfg->tclock > 2)
            cfg->tclock = CLOCK_DATE_TIME;
    } else if (std::strcmp(tag, "LANG") == 0) {
        storeLanguage(&cfg->lang, value);
    } else if (std::strcmp(tag, "BLUEMAC") == 0) {
        storeText(cfg->bluemac, sizeof cfg->bluemac, 17, value, "00:00:00:00:00:00");
    } else if (std::strcmp(tag, "BLUENAME") == 0) {
        storeText(cfg->bluename, sizeof cfg->bluename, 60, value, "MERIDO");
    } else if (std::strcmp(tag, "ADCI") == 0) {
        float x = tagFloat(value);
        cfg->adci0 = x;
        cfg->adci1 = x + x;
        cfg->adci0offset = 0;
        cfg->adci1offset = 0;
    } else if (std::strcmp(tag, "ADCV") == 0) {
        float x = tagFloat(value);
        cfg->adcv0 = x;
        cfg->adcv1 = x + x;
        cfg->adcv0offset = DefaultAdcv0Offset;
        cfg->adcv1offset = DefaultAdcv1Offset;
    }
}

}  // namespace

int readConfigFile(_configParam* cfg)
{
    setDefaults(cfg);
    WorkDir work;
    if (!work.enter(CONFIG_DIR))
        return -2;
    FILE* file = std::fopen(CONFIG_NAME, "r");
    if (!file)
        return -1;
    readTagValues(file, [cfg](const char* tag, const char* value) { storeValue(cfg, tag, value); });
    std::fclose(file);
    return 0;
}

int saveConfigFile(_configParam cfg)
{
    WorkDir work;
    if (!work.enter(CONFIG_DIR))
        return -3;
    AtomicFile out(CONFIG_NAME);
    FILE* f = out.stream();
    if (!f)
        return -2;

    char sn[16];
    std::snprintf(sn, sizeof sn, "%06u", static_cast<unsigned int>(cfg.sn));
    bool known = cfg.lang >= LANG_EN && cfg.lang <= LANG_ES;
    cfg.bluemac[sizeof cfg.bluemac - 1] = '\0';
    cfg.bluename[sizeof cfg.bluename - 1] = '\0';

    int total = out.add(std::fprintf(f, "#\n# merido configuration file\n#\n"));
    total += out.add(std::fprintf(f, "# do not edit!\n"));
    total += out.add(fwriteTagStr(f, "sn", sn));
    total += out.add(fwriteTagInt(f, "tclock", cfg.tclock));
    total += out.add(fwriteTagStr(f, "lang", LanguageCodes[known ? cfg.lang : LANG_IT]));
    total += out.add(fwriteTagFloatPrecision(f, "adci0", cfg.adci0, 6));
    total += out.add(fwriteTagFloatPrecision(f, "adci1", cfg.adci1, 6));
    total += out.add(fwriteTagInt(f, "adci0offset", cfg.adci0offset));
    total += out.add(fwriteTagInt(f, "adci1offset", cfg.adci1offset));
    for (auto [tag, value] : {std::pair{"adcv0", cfg.adcv0}, {"adcv1", cfg.adcv1},
                              {"adcv0offset", cfg.adcv0offset}, {"adcv1offset", cfg.adcv1offset},
                              {"tmmod", cfg.tmmod}, {"tomod", cfg.tomod}, {"tmenv", cfg.tmenv},
                              {"toenv", cfg.toenv}, {"kpyra", cfg.kpyra}, {"cpyar", cfg.cpyar},
                              {"irrmin", cfg.irrmin}, {"utemp", cfg.utemp}})
        total += out.add(fwriteTagFloatPrecision(f, tag, value, 6));
    total += out.add(fwriteTagInt(f, "tprobe", cfg.tprobe));
    total += out.add(fwriteTagInt(f, "remote", cfg.remote));
    total += out.add(fwriteTagInt(f, "bright", cfg.bright));
    total += out.add(fwriteTagStr(f, "bluemac", cfg.bluemac));
    total += out.add(fwriteTagStr(f, "bluename", cfg.bluename));
    return out.commit() ? total : -2;
}
