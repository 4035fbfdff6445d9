#include "platform/video/H264Codec.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include <cstring>

namespace orvane::platform {

namespace {

constexpr int maxPixels = 4096 * 2304;

QString errorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (code < 0)
        av_strerror(code, text, sizeof text);
    return text;
}

} // namespace

void H264Codec::Free::operator()(AVBufferPool* pool) const {
    av_buffer_pool_uninit(&pool);
}

void H264Codec::Free::operator()(AVCodecContext* context) const {
    avcodec_free_context(&context);
}

void H264Codec::Free::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

void H264Codec::Free::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}

void H264Codec::Free::operator()(SwsContext* scaler) const {
    sws_freeContext(scaler);
}

H264Codec::H264Codec() {
    av_log_set_level(AV_LOG_QUIET);
}

QString H264Codec::configure(const QByteArray& record) {
    // Servers repeat the record on every play; starting afresh would lose the pictures in between.
    if (context && record == configuration)
        return {};
    configuration = record;

    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    context.reset(avcodec_alloc_context3(codec));
    context->max_pixels = maxPixels;
    context->extradata = static_cast<uint8_t*>(av_mallocz(record.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    context->extradata_size = int(record.size());
    std::memcpy(context->extradata, record.constData(), record.size());

    const int result = avcodec_open2(context.get(), codec, nullptr);
    if (result < 0)
        context.reset();
    return errorText(result);
}

QString H264Codec::decode(const QByteArray& units) {
    if (!context)
        return "A picture came without a configuration";
    const Owned<AVPacket> packet(av_packet_alloc());
    if (const int result = av_new_packet(packet.get(), int(units.size())); result < 0)
        return errorText(result);
    std::memcpy(packet->data, units.constData(), units.size());

    const int result = avcodec_send_packet(context.get(), packet.get());
    for (Owned<AVFrame> frame(av_frame_alloc()); avcodec_receive_frame(context.get(), frame.get()) == 0;)
        newest = std::exchange(frame, Owned<AVFrame>(av_frame_alloc()));
    return errorText(result);
}

QImage H264Codec::takePicture(QSize size) {
    const Owned<AVFrame> source = std::move(newest);
    if (!source)
        return {};
    scaler.reset(sws_getCachedContext(scaler.release(), source->width, source->height,
                                      AVPixelFormat(source->format), size.width(), size.height(),
                                      AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));

    QImage picture = blankPicture(size);
    if (!scaler || picture.isNull())
        return {};
    uint8_t* const planes[AV_NUM_DATA_POINTERS] = {picture.bits()};
    const int strides[AV_NUM_DATA_POINTERS] = {int(picture.bytesPerLine())};
    sws_scale(scaler.get(), source->data, source->linesize, 0, source->height, planes, strides);
    return picture;
}

/// Its memory goes back to a pool: fresh memory for each picture would cost more than decoding it.
QImage H264Codec::blankPicture(QSize size) {
    // libswscale writes whole vectors, also at the end of a row.
    constexpr int vectorBytes = 64;
    const qsizetype stride = FFALIGN(size.width() * 4, vectorBytes);
    const qsizetype bytes = stride * size.height() + vectorBytes;
    if (bytes > pictureBytes) {
        // With room to grow, for a picture that is being zoomed.
        pictureBytes = bytes * 2;
        pictures.reset(av_buffer_pool_init(pictureBytes, nullptr));
    }
    AVBufferRef* buffer = av_buffer_pool_get(pictures.get());
    if (!buffer)
        return {};
    const auto giveBack = [](void* held) {
        auto* reference = static_cast<AVBufferRef*>(held);
        av_buffer_unref(&reference);
    };
    return QImage(buffer->data, size.width(), size.height(), stride, QImage::Format_RGB32, giveBack, buffer);
}

} // namespace orvane::platform
